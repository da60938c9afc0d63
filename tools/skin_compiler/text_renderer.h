// Text drawn into pictures (logos, numbers on icons) with FreeType; the interface's own texts
// come from the language module at run time and are never drawn into pictures.
#pragma once

#include "tools/skin_compiler/canvas.h"

#include <memory>
#include <string>

class text_renderer {
public:
    text_renderer();
    ~text_renderer();
    text_renderer(const text_renderer&) = delete;
    text_renderer& operator=(const text_renderer&) = delete;

    // Loads a font face under a style name ("regular", "bold"); false when it cannot.
    bool load(const std::string& style, const std::string& path);
    bool has(const std::string& style) const;
    // The advance width of `utf8` at `size` pixels.
    int measure(const std::string& style, int size, const std::string& utf8);
    // Draws `utf8` with its baseline's left end at (x, baseline), in `colour`.
    void draw(canvas& target, const std::string& style, int size, double x, double baseline,
              const std::string& utf8, const paint& colour, blend_mode mode);

private:
    struct impl;
    std::unique_ptr<impl> m_impl;
};
