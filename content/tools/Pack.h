#pragma once
// Where the generated files go, and the drawing routines of each part of the
// pack. Every routine writes its files below the pack's folder and returns
// false (with a message on standard error) when a file cannot be written.

#include <atomic>
#include <string>

#include "Canvas.h"

class Pack {
public:
    // `art`: a folder whose PNG or SVG files replace the generated picture of
    // the same name (bk1.svg stands for gameresource/proc/bk1.jpg).
    explicit Pack(std::string root, std::string art = {}, std::string source = {})
        : m_root(std::move(root)), m_art(std::move(art)), m_source(std::move(source))
    {
    }
    // A pack of the pictures in another language ("zh"): only the pictures
    // with words are written, and an artist's <stem>.zh.svg or .png replaces
    // one (an English artist's picture is not used for it).
    void SetLanguage(std::string language) { m_language = std::move(language); }
    // The content sources (campaign, music) the pack is made from.
    const std::string& Source() const { return m_source; }
    void Fail() { m_ok = false; }
    const std::string& Root() const { return m_root; }
    bool Ok() const { return m_ok; }
    int Files() const { return m_files; }
    int Overrides() const { return m_overrides; }

    void Png(const Canvas& c, const std::string& rel);
    void Jpg(const Canvas& c, const std::string& rel, int quality = 80);
    void Bytes(const std::string& rel, const std::string& bytes);
    void Copy(const std::string& from, const std::string& rel);

private:
    std::string Prepare(const std::string& rel);
    // The artist's picture for `rel` drawn at c's size, or c itself.
    const Canvas& Choose(const Canvas& c, const std::string& rel, Canvas& replacement);
    // Whether a picture belongs in this pack at all.
    bool Wanted(const Canvas& c) const { return m_language.empty() || c.Lettered(); }
    std::string m_root, m_art, m_source, m_language;
    std::atomic<bool> m_ok = true;
    // Parts of the pack are drawn on several threads at once.
    std::atomic<int> m_files = 0;
    std::atomic<int> m_overrides = 0;
};

// A creature's picture in one pose. Units face right, enemies face left.
struct Pose {
    float bob = 0;        // pixels up
    float step = 0;       // walk cycle, 0..1
    bool attack = false;  // shooting or biting
    bool frozen = false;
    int flash = 0;        // 1 white, 2 red: just hit by the seed
    bool hungry = false;
    bool worried = false;
    bool slimed = false;  // hit by a slug's spit
};

Canvas DrawUnit(int code, const Pose& pose);
Canvas DrawEnemy(int code, const Pose& pose);
bool IsEnemy(int code);
const char* CreatureName(int code);

void MakeCreatures(Pack& pack);
void MakeEffects(Pack& pack);
void MakePanels(Pack& pack);
void MakeVisitorAndBonus(Pack& pack);
void MakeBackgrounds(Pack& pack);
void MakeSequences(Pack& pack);
void MakeFramePictures(Pack& pack);
void MakeCannon(Pack& pack);
void MakeCursors(Pack& pack);
void MakeSounds(Pack& pack);
void MakeRefusalSounds(Pack& pack);
// Every picture with words drawn again in Chinese, into a pack whose root is
// the English pack's lang/zh/: the scenes (for their own thread), the rest.
void MakeChineseScenes(Pack& zh);
void MakeChinesePictures(Pack& zh);
// The desktop icon in the hicolor sizes, below its own folder (not the pack).
void MakeIcons(Pack& icons);

// Scene units to pixels of a background picture of the given size: the window
// stretches every background over the backdrop's rectangle of the scene
// (platform/sdl/Backdrop.h), so cells drawn with this map sit on the field's.
struct FieldMap {
    double scale, left, top;
    FieldMap(int width, int height);
    float X(double sceneX) const { return float(left + sceneX * scale); }
    float Y(double sceneY) const { return float(top - sceneY * scale); }
};
