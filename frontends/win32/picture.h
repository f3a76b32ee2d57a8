#pragma once

#include <string_view>

#include "frontends/win32/win32_api.h"

namespace win32 {

// The picture decoder is a COM component: COM is initialised on this thread
// for as long as this object lives.
class PictureDecoding {
 public:
  PictureDecoding();
  ~PictureDecoding();
  PictureDecoding(const PictureDecoding&) = delete;
  PictureDecoding& operator=(const PictureDecoding&) = delete;
};

// Decodes the picture embedded under that name (an RCDATA resource) and
// stretches it to width × height pixels, its aspect ratio not kept.
// Returns a bitmap the caller deletes, or null if it cannot be decoded.
HBITMAP LoadPicture(HINSTANCE instance, std::string_view name, int width, int height);

}  // namespace win32
