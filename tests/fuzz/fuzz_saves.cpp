// grect.dat with gaction.dat through the loader and a whole save back (the
// file set with its commit record): no input crashes or grows without bound,
// the save writes what it encodes, and what is saved loads and encodes back
// to the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/CKivDlg.h"
#include "data/SavedObjects.h"
#include "fuzz/FuzzSupport.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/MessageBoxes.h"
#include "platform/Platform.h"

namespace {

class NoBoxes : public MessageBoxService {
public:
    void Show(const std::string&) override {}
};

struct Folder {
    FileSystem files{fuzz::ScratchFolder()};
    IniService ini{files};
    NoBoxes boxes;
    Platform platform;
    Folder()
    {
        platform.files = &files;
        platform.ini = &ini;
        platform.boxes = &boxes;
    }
    // One run of the game over the two files: load them and save, and give
    // back the bytes the save wrote.
    void LoadAndSave(const std::string& rects, const std::string& actions, std::string& rectsOut,
                     std::string& actionsOut)
    {
        auto dlg = Load(rects, actions);
        SaveObjects(*dlg);
        rectsOut = fuzz::ReadBack(fuzz::ScratchFolder() + "/grect.dat");
        actionsOut = fuzz::ReadBack(fuzz::ScratchFolder() + "/gaction.dat");
        std::string r, a;
        EncodeSavedObjects(dlg->m_state, r, a);
        FUZZ_CHECK(r == rectsOut && a == actionsOut, "the save wrote what it encodes");
    }
    // The same run up to the bytes a save would write: once a save is known
    // to write what it encodes, later round trips need not go to the disk.
    void LoadAndEncode(const std::string& rects, const std::string& actions, std::string& rectsOut,
                       std::string& actionsOut)
    {
        auto dlg = Load(rects, actions);
        EncodeSavedObjects(dlg->m_state, rectsOut, actionsOut);
    }
    std::unique_ptr<CKivDlg> Load(const std::string& rects, const std::string& actions)
    {
        fuzz::WriteFile(fuzz::ScratchFolder() + "/grect.dat", rects);
        fuzz::WriteFile(fuzz::ScratchFolder() + "/gaction.dat", actions);
        auto dlg = std::make_unique<CKivDlg>(platform);
        dlg->Context().state.m_strDataDir = ".\\";
        LoadSavedObjects(*dlg);
        return dlg;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // The first two bytes say where grect.dat ends and gaction.dat begins.
    const size_t split = std::min<size_t>(size - 2, static_cast<size_t>(data[0] | data[1] << 8));
    const std::string rects(reinterpret_cast<const char*>(data) + 2, split);
    const std::string actions(reinterpret_cast<const char*>(data) + 2 + split, size - 2 - split);

    static Folder folder;
    std::string rects1, actions1, rects2, actions2;
    folder.LoadAndSave(rects, actions, rects1, actions1);
    FUZZ_CHECK(rects1.size() % kObjectFileRecordSize == 0, "whole object records");
    FUZZ_CHECK(actions1.size() % kActionFileRecordSize == 0, "whole list records");
    FUZZ_CHECK(rects1.size() <= rects.size(), "no more objects than were saved");
    // Picture ids are handed out afresh by every run, and objects that were
    // free are loaded but not saved; from the second save on, the numbering
    // is the run's own, so a third run must give exactly what the second did.
    std::string rects3, actions3;
    folder.LoadAndEncode(rects1, actions1, rects2, actions2);
    FUZZ_CHECK(rects2.size() == rects1.size(), "every saved object loads again");
    folder.LoadAndEncode(rects2, actions2, rects3, actions3);
    FUZZ_CHECK(rects3 == rects2, "a saved game loads and saves back the same objects");
    FUZZ_CHECK(actions3 == actions2, "a saved game loads and saves back the same lists");
    return 0;
}
