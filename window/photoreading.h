#pragma once
// A photo of a resistor, pasted or dropped on the window, read by the photo reader: the
// module that brings the image libraries is loaded with the first photo, not before.
#include <string>
#include <vector>

struct TPhotoReading {
    bool Sure = false;
    std::vector<int> Colors; // when sure: colour indices in reading order
    double Confidence = 0;   // when sure: how sure, 0 to 1
    std::string Why;         // when not: why, in a few words
};

// The MIME types a photo is taken in, pasted or dropped, most wanted first: the picture
// itself, or the URI of its file (which file managers copy and drag).
inline const std::vector<std::string> PhotoTypes{"image/png", "image/jpeg", "text/uri-list"};
inline constexpr const char* UriListType = "text/uri-list";

// The reading of a JPEG or PNG file's bytes.
TPhotoReading ReadPhoto(const std::string& bytes);
