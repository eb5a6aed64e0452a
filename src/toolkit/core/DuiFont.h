// A control's font: the toolkit's default font until a face, size or style is
// asked for, then a font of its own. Changing one attribute keeps the other
// two. The default font is never freed by a control (it is the thread's copy,
// shared by every control of that thread).
#pragma once

#include "toolkit/core/GdiplusOwners.h"

#include <optional>
#include <string>
#include <string_view>

class DuiFont {
public:
    DuiFont() = default;
    // The default font when nothing is given, else a font of the face (or the
    // default face), size (or 12) and style (or regular).
    DuiFont(std::optional<std::string_view> gbkFace, std::optional<float> size, std::optional<int> style);

    GpFont* Get() const;
    bool IsDefault() const { return !m_own; }

    std::wstring Face() const;
    float Size() const; // pixels
    int Style() const;  // GDI+ FontStyle bits: 1 bold, 2 italic, 4 underline, 8 strikeout

    // Each makes a new font from the current one's other attributes; false
    // when the value is the current one (nothing changes).
    bool SetFace(std::wstring_view face);
    bool SetSize(float size);
    bool SetStyle(int style);
    // Takes a font made elsewhere; an empty one means the default font again.
    void Adopt(UniqueGpFont font) { m_own = std::move(font); }
    // Back to the default font.
    void Reset() { m_own.reset(); }

private:
    void Make(std::wstring_view face, float size, int style);
    UniqueGpFont m_own;
};
