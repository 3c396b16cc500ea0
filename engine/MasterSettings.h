#pragma once
// One snapshot of the mastering settings, taken when a run starts.

struct MasterSettings {
  double BassDB = 0.0;
  double ClickSensitivity = 0.0;
  double Compression = 0.0;
  double InaudibleThresholdDB = 0.0;
  double MidsDB = 0.0;
  double NoiseGateDB = 0.0;
  bool Normalize = false;
  double OutputCeilingDB = 0.0;
  bool RemoveClicks = false;
  bool RemoveInaudibleAudio = false;
  double TrebleDB = 0.0;
  bool TrimDeadSpace = false;
  double TrimThresholdDB = 0.0;
};
