#pragma once

namespace tarvio::gui {

// Sets a page's Filling flag while the page is filled from the model, so that the change
// handlers ignore what the fill changes, and puts back what it was on every way out.
class FillingScope {
public:
    explicit FillingScope(bool& filling) : filling_(filling), saved_(filling) { filling_ = true; }
    ~FillingScope() { filling_ = saved_; }
    FillingScope(const FillingScope&) = delete;
    FillingScope& operator=(const FillingScope&) = delete;

private:
    bool& filling_;
    bool saved_;
};

} // namespace tarvio::gui
