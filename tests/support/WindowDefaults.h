/*
 * Builds a new record on each call, setting nine numbers and four switches, so a test can alter
 * its own without changing another's.
 */
#pragma once
// The settings record the main window takes when no control was changed.

#include <memory>

#include "engine/MasterSettings.h"

inline std::shared_ptr<MasterSettings> WindowDefaults() {
  auto settings = std::make_shared<MasterSettings>();
  // The numbers are the sliders' starting positions divided by ten, such as 15 for 1.5.
  settings->BassDB = 1.5;
  settings->ClickSensitivity = 5.0;
  settings->Compression = 4.0;
  settings->InaudibleThresholdDB = -65.0;
  settings->MidsDB = 0.0;
  settings->NoiseGateDB = -60.0;
  settings->OutputCeilingDB = -4.0;
  settings->TrebleDB = 1.0;
  settings->TrimThresholdDB = -26.0;
  settings->Normalize = true;
  settings->RemoveClicks = true;
  settings->RemoveInaudibleAudio = true;
  settings->TrimDeadSpace = true;
  return settings;
}
