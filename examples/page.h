// What a host adds to ORVA: a page to put the elements on, and a way to get it out.
#pragma once

#include <cstdint>
#include <vector>

#include <orva.h>

/// A drawn element, in the layout in which ORVA delivers it.
struct Element {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bits;
};

/// A blank buffer that holds any element.
uint8_t* ElementBuffer();

/// Moves the element that a call has just drawn out of ElementBuffer(); throws if the call failed.
Element TakeElement(int result, uint32_t width, uint32_t height);

/// Calls an element function with its own arguments: `Draw(ORVA_CODABLOCK, 8, 2, "data")`.
template <typename Function, typename... Arguments>
Element Draw(Function function, Arguments... arguments) {
    uint32_t width = 0;
    uint32_t height = 0;
    const int result = function(ElementBuffer(), &width, &height, arguments...);
    return TakeElement(result, width, height);
}

/// The same for ORVA_BLOCK, whose size the host chooses.
template <typename... Arguments>
Element DrawBlock(int width, int height, Arguments... arguments) {
    return TakeElement(ORVA_BLOCK(ElementBuffer(), width, height, arguments...), width, height);
}

class Page {
public:
    Page(int width, int height);

    /// Both cut off what leaves the page.
    void Place(int x, int y, const Element& element);
    void Fill(int x, int y, int width, int height);

    /// Throws when the file cannot be written.
    void SavePng(const char* path) const;

private:
    void Blacken(int x, int y);

    int width_;
    int height_;
    std::vector<uint8_t> shades_;  ///< A byte a dot.
};

/// The whole of an example's main: saves the page that `compose` makes under the one argument.
int RunExample(int argc, char** argv, Page (*compose)());
