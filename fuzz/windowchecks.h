#pragma once
// What must hold in the main window after any pointer event, whatever came before.
#include "window/fmres.h"

#include <map>
#include <string>
#include <vector>

class TWindowChecks {
  public:
    // Draws the pristine pictures once, for every window checked later.
    TWindowChecks();

    // Aborts with one line naming the first thing that does not hold: a store picture
    // drawn on, a band not in the colour the state holds, a result box not showing the
    // state's value, a hover index that is not `hoverIndex`, a keyboard focus off the
    // visible charts or not marked, a changed rectangle outside the client area or
    // overlapping another.
    void Check(const TfmRes& fm, int hoverIndex, const std::vector<TRect>& changed);
    // After a key: a copy offers the result line, and only Ctrl+Q and Ctrl+W ask to
    // close. Takes the copied text.
    void CheckKeys(const TfmRes& fm, const TFrame& frame, TKey key, TShift shift);
    // Copies the changed rectangles of the client into `screen`, as a host sends them, and
    // aborts unless the screen then shows the whole client: nothing that changed went
    // unreported.
    static void CheckSent(const TfmRes& fm, const std::vector<TRect>& changed, TBitmap& screen);

  private:
    void CheckStores(const TfmRes& fm) const;
    void CheckResistor(const TfmRes& fm) const;
    void CheckResultBox(const TfmRes& fm);
    void CheckKeyFocus(const TfmRes& fm) const;
    const TBitmap& ResultBox(const std::string& line);

    TBandColorTable bandColor_;
    TBitmap resistor_[2];                        // by FourBandMode
    TBitmap buttons_[2][2];                      // by four-band picture, then coloured
    std::map<std::string, TBitmap> resultBoxes_; // by line: few states have their own
};
