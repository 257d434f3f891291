#pragma once

#include <string_view>

namespace tarvio {

// The printer as the report printing drives it: a page in portrait in the report's fixed-pitch
// font, positions in device dots from the top left corner of the printable area. A device says
// it failed by returning false; after a failed Begin nothing else is asked of it.
class PrintDevice {
public:
    virtual ~PrintDevice() = default;

    virtual int DotsPerInchX() const = 0;
    virtual int DotsPerInchY() const = 0;
    // Height of the printable area of a page, in dots.
    virtual int PageHeight() const = 0;

    // Size of the report font for the whole job; set before Begin.
    virtual void SetFontSize(int points) = 0;

    virtual bool Begin() = 0;
    virtual bool TextOut(int x, int y, std::u16string_view text) = 0;
    virtual bool NewPage() = 0;
    // Ends the job, so that what was printed so far comes out.
    virtual bool End() = 0;
};

} // namespace tarvio
