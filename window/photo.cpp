// Photos pasted (Ctrl+V) or dropped on the window: read, painted when the reader is sure
// and the charts can show what it read, and said either way in the window's description.
#include "window/droppedfile.h"
#include "window/fmres.h"
#include "window/phototypes.h"

// A photo on the clipboard, or a file a file manager copied there; nothing without a
// reader.
void TfmRes::PasteKey() {
    if (startup_.ReadPhoto)
        Paste(PhotoTypes);
}

void TfmRes::FormDataArrived(const TArrivedData& data) {
    if (!startup_.ReadPhoto)
        return;
    if (data.Type != UriListType)
        return ReadPhotoBytes(data.Bytes);
    std::string why = "only a file on this computer can be read";
    const auto path = LocalPathOf(data.Bytes);
    const auto file = path ? ReadDroppedFile(*path, why) : std::nullopt;
    if (!file)
        return SayPhoto("photo not read: " + why);
    ReadPhotoBytes(*file);
}

void TfmRes::ReadPhotoBytes(const std::string& bytes) {
    const TPhotoPlacement placed = startup_.ReadPhoto(bytes, LayoutOf(Resistor));
    if (placed.Painted)
        PaintPhotoBands(placed);
    SayPhoto(placed.Note);
}

// The band count is switched first, when needed, which starts from its fresh picture.
void TfmRes::PaintPhotoBands(const TPhotoPlacement& placed) {
    if (placed.Layout == TLayout::FourBand)
        Image8.OnClick();
    else
        Image9.OnClick();
    for (int position = 1; position <= 5; ++position)
        if (const auto band = placed.Bands[static_cast<std::size_t>(position - 1)]) {
            PaintBand(position, Index(*band));
            ApplySelection(Resistor, position, Index(*band));
        }
    ShowResistance();
}

// Said until the bands change again.
void TfmRes::SayPhoto(std::string text) {
    PhotoNote = {std::move(text), Resistor};
}

std::string TfmRes::ResultText() const {
    std::string text = ResultLine(Resistor);
    if (PhotoNote.For == Resistor && !PhotoNote.Text.empty())
        text.append("; ").append(PhotoNote.Text);
    return text;
}
