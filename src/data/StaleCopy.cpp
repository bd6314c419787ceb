/*
 * Compares the pack's test.ini with the per-user copy and words a notice when their kinds or
 * passes no longer agree. CheckStaleCopy goes from cheap tests to dear ones: same file or no copy,
 * then equal bytes, then a parse of both. Only the last step reaches KindsAndPassesDiffer, which
 * walks the two section lists side by side.
 */
#include "data/StaleCopy.h"

#include <filesystem>

#include "data/KeyTable.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/PlayerMessages.h"

namespace {

bool ReadByTheRules(const IniSection& s)
{
    const SectionKind kind = ClassifySection(s.name);
    return kind == SectionKind::Kind || kind == SectionKind::Pass;
}

// Order counts: the same keys in another order make a difference. Line numbers are not compared,
// so moving a section down by blank lines does not.
bool SameSection(const IniSection& a, const IniSection& b)
{
    if (a.name != b.name || a.keys.size() != b.keys.size())
        return false;
    for (size_t i = 0; i < a.keys.size(); ++i)
        if (a.keys[i].name != b.keys[i].name || a.keys[i].value != b.keys[i].value)
            return false;
    return true;
}

}  // namespace

bool KindsAndPassesDiffer(const IniDocument& pack, const IniDocument& copy)
{
    // Each index skips its own file's other sections, so a setting section may stand anywhere:
    // kind, setting, pass against setting, kind, pass still pairs kind with kind.
    size_t i = 0, j = 0;
    for (;;) {
        while (i < pack.sections.size() && !ReadByTheRules(pack.sections[i]))
            ++i;
        while (j < copy.sections.size() && !ReadByTheRules(copy.sections[j]))
            ++j;
        const bool packDone = i == pack.sections.size(), copyDone = j == copy.sections.size();
        // Both lists ending together means no difference; one ending first means the other has a
        // section left over.
        if (packDone || copyDone)
            return packDone != copyDone;
        if (!SameSection(pack.sections[i], copy.sections[j]))
            return true;
        ++i, ++j;
    }
}

std::string PerUserTestIni(const std::string& documentsDir)
{
    return (std::filesystem::path(documentsDir) / "Tesmar3DSet" / "test.ini").lexically_normal().string();
}

std::string StaleCopyNotice(const std::string& copyPath, const std::string& packPath)
{
    return FillTemplate(msg::kStaleCopy, {copyPath, packPath});
}

std::optional<std::string> CheckStaleCopy(const FileSystem& files, const std::string& packGamePath,
                                          const std::string& copyGamePath)
{
    std::error_code ec;
    const std::string pack = files.NativePath(packGamePath), copy = files.NativePath(copyGamePath);
    // With `ec` given, a missing file makes equivalent() return false instead of throwing, and
    // FileExists then settles the case.
    if (std::filesystem::equivalent(pack, copy, ec) || !files.FileExists(copyGamePath))
        return std::nullopt;
    // Most starts find the copy as the pack wrote it: the same bytes give the
    // same sections, so there is nothing to parse. (Any read that fails is
    // left to the documents below, which say what they say of it.)
    std::string packBytes, copyBytes;
    if (files.FileSize(packGamePath) == files.FileSize(copyGamePath) && files.ReadWhole(packGamePath, packBytes) &&
        files.ReadWhole(copyGamePath, copyBytes) && packBytes == copyBytes)
        return std::nullopt;
    IniService ini(files);
    const IniDocument packDoc = ini.Load(packGamePath);
    const IniDocument copyDoc = ini.Load(copyGamePath);
    if (!packDoc.loaded || !copyDoc.loaded || !KindsAndPassesDiffer(packDoc, copyDoc))
        return std::nullopt;
    return StaleCopyNotice(std::filesystem::absolute(copy, ec).lexically_normal().string(),
                           std::filesystem::absolute(pack, ec).lexically_normal().string());
}
