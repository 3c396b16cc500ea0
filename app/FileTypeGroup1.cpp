/*
 * Copies a constant record into a new file kind that the named pointer and the list then share.
 * Start-up empties both globals before Initialize fills them, and the text conversion that
 * registers the kind runs after its properties are set.
 */
#include "app/FileTypeGroup1.h"

namespace FileTypeGroup1 {

std::shared_ptr<platform::FileKind> pInputAudio;
std::vector<std::shared_ptr<platform::FileKind>> pAllFileTypes;

namespace {

struct FileKindRecord {
  const char* name;
  const char* extensions;
  const char* macType;
  const char* macCreator;
  const char* mimeType;
  bool imported;
  const char* conformsTo;
};

// The two extension literals join into one string, so the semicolon ending the first keeps ".raw"
// and ".w64" separate entries.
constexpr FileKindRecord kInputAudio = {
    "All Audio",
    ".wav;.aiff;.aif;.aifc;.flac;.ogg;.oga;.opus;.mp3;.m4a;.aac;.wma;.alac;.caf;.au;.snd;.raw;"
    ".w64;.rf64;.sd2;.iff;.svx;.voc;.paf;.pvf;.htk;.mat;.mpc;.sf;.dss;.gsm;.ape;.tta;.wv",
    "", "", "", true, ", public.data"};

// Sets the record's properties in the order of its fields.
void Apply(platform::FileKind& kind, const FileKindRecord& record) {
  kind.SetName(record.name);
  kind.SetExtensions(record.extensions);
  kind.SetMacType(record.macType);
  kind.SetMacCreator(record.macCreator);
  kind.SetMIMEType(record.mimeType);
  kind.SetImported(record.imported);
  kind.SetConformsTo(record.conformsTo);
}

}  // namespace

std::shared_ptr<platform::FileKind> InputAudio() { return pInputAudio; }

void Initialize() {
  pInputAudio = std::make_shared<platform::FileKind>();
  Apply(*pInputAudio, kInputAudio);
  // Appends without looking for an earlier entry; a second run would list two kinds, with
  // pInputAudio pointing at the newer.
  pAllFileTypes.push_back(pInputAudio);
  // The first conversion to text registers the type, before any window exists.
  (void)InputAudio()->ToText();
}

}  // namespace FileTypeGroup1
