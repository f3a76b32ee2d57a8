/*
 * Turns a named RCDATA resource into a GDI bitmap. FindPicture gets the resource bytes. Decode
 * runs them through a WIC stream, decoder, first frame, scaler and 32bpp BGR converter, and
 * LoadPicture copies the result into a top-down 32-bit DIB section. A PictureDecoding object must
 * be alive, because it keeps COM initialised for the WIC factory. Any failed step yields null.
 */
#include "frontends/win32/picture.h"

#include <wincodec.h>
#include <wrl/client.h>

#include <string>

#include "frontends/win32/wide_text.h"

namespace win32 {
namespace {

using Microsoft::WRL::ComPtr;

struct Bytes {
  BYTE* data = nullptr;
  DWORD size = 0;
};

Bytes FindPicture(HINSTANCE instance, std::string_view name) {
  const std::wstring wide_name = Widen(name);
  HRSRC resource = FindResourceW(instance, wide_name.c_str(), MAKEINTRESOURCEW(10));  // RCDATA
  if (resource == nullptr) return {};
  HGLOBAL loaded = LoadResource(instance, resource);
  if (loaded == nullptr) return {};
  // Resource memory belongs to the module, so this pointer is never freed and lives as long as the
  // module is loaded.
  return {static_cast<BYTE*>(LockResource(loaded)), SizeofResource(instance, resource)};
}

// The picture's first frame, stretched and converted to 32-bit BGR.
ComPtr<IWICBitmapSource> Decode(const Bytes& bytes, int width, int height) {
  ComPtr<IWICImagingFactory> factory;
  ComPtr<IWICStream> stream;
  ComPtr<IWICBitmapDecoder> decoder;
  ComPtr<IWICBitmapFrameDecode> frame;
  ComPtr<IWICBitmapScaler> scaler;
  ComPtr<IWICFormatConverter> converter;
  // The && chain stops at the first failed step; the ComPtrs release whatever was already created.
  const bool decoded =
      SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_PPV_ARGS(&factory))) &&
      SUCCEEDED(factory->CreateStream(&stream)) &&
      SUCCEEDED(stream->InitializeFromMemory(bytes.data, bytes.size)) &&
      SUCCEEDED(factory->CreateDecoderFromStream(stream.Get(), nullptr,
                                                 WICDecodeMetadataCacheOnDemand, &decoder)) &&
      SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory->CreateBitmapScaler(&scaler)) &&
      SUCCEEDED(scaler->Initialize(frame.Get(), static_cast<UINT>(width), static_cast<UINT>(height),
                                   WICBitmapInterpolationModeFant)) &&
      SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
      SUCCEEDED(converter->Initialize(scaler.Get(), GUID_WICPixelFormat32bppBGR,
                                      WICBitmapDitherTypeNone, nullptr, 0.0,
                                      WICBitmapPaletteTypeCustom));
  if (!decoded) return nullptr;
  // The converter sits at the end of the chain; CopyPixels pulls the scaled, converted pixels
  // through it.
  return converter;
}

}  // namespace

PictureDecoding::PictureDecoding() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }

PictureDecoding::~PictureDecoding() { CoUninitialize(); }

HBITMAP LoadPicture(HINSTANCE instance, std::string_view name, int width, int height) {
  const Bytes bytes = FindPicture(instance, name);
  if (bytes.data == nullptr) return nullptr;
  ComPtr<IWICBitmapSource> source = Decode(bytes, width, height);
  if (!source) return nullptr;

  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows, as WIC writes them
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* pixels = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  if (bitmap == nullptr) return nullptr;
  // Four bytes per 32-bit pixel, so rows need no padding: a width of 100 gives 400 bytes a row,
  // and a height of 50 gives a 20000-byte buffer.
  const UINT stride = static_cast<UINT>(width) * 4;
  if (FAILED(source->CopyPixels(nullptr, stride, stride * static_cast<UINT>(height),
                                static_cast<BYTE*>(pixels)))) {
    // The half-built bitmap is deleted so no GDI object leaks on failure.
    DeleteObject(bitmap);
    return nullptr;
  }
  return bitmap;
}

}  // namespace win32
