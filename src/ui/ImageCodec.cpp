/*
 * Reads and writes PNG through the Windows Imaging Component. Each public function creates its own
 * imaging factory with CoCreateInstance, so COM must be initialised on the calling thread, or the
 * call fails. Decoding runs from bytes to a memory stream, then to the decoder's first frame, then
 * to a converter to 32-bit BGRA, and finally to a Bitmap. Encoding writes into a memory stream and
 * reads the finished bytes back. Failures return std::nullopt or false; Resized returns its input
 * unchanged. ComRef releases each interface when it goes out of scope.
 */
#include "ui/ImageCodec.h"

#include <windows.h>

#include <shlwapi.h>
#include <wincodec.h>

#include <cstring>
#include <fstream>

#include "platform/win32/Wide.h"

namespace zn::ui {

namespace {

// Releases a COM interface when it goes out of scope.
template <class T>
class ComRef {
 public:
  ComRef() = default;
  ~ComRef() {
    if (p_) p_->Release();
  }
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  // For creation calls. Use it only on an empty ComRef, since a held pointer would be overwritten
  // without Release.
  T** Out() { return &p_; }
  T* operator->() const { return p_; }
  T* get() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

 private:
  T* p_ = nullptr;
};

bool NewFactory(ComRef<IWICImagingFactory>& factory) {
  return SUCCEEDED(
      CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(factory.Out())));
}

std::optional<Bitmap> CopyPixels(IWICBitmapSource* source) {
  UINT width = 0, height = 0;
  if (FAILED(source->GetSize(&width, &height))) return std::nullopt;
  Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
  // Four bytes per pixel with no padding, matching the Bitmap's uint32_t per pixel: 100×50 gives a
  // stride of 400 and 20000 bytes.
  UINT stride = width * 4;
  if (FAILED(source->CopyPixels(nullptr, stride, stride * height,
                                reinterpret_cast<BYTE*>(bitmap.pixels.data()))))
    return std::nullopt;
  return bitmap;
}

std::optional<Bitmap> Decode(IWICImagingFactory* factory, IStream* stream) {
  ComRef<IWICBitmapDecoder> decoder;
  ComRef<IWICBitmapFrameDecode> frame;
  ComRef<IWICFormatConverter> converter;
  // The chain stops at the first failure. The ComRefs release whatever was already created.
  if (FAILED(
          factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand, decoder.Out())) ||
      FAILED(decoder->GetFrame(0, frame.Out())) || FAILED(factory->CreateFormatConverter(converter.Out())) ||
      FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone,
                                   nullptr, 0, WICBitmapPaletteTypeCustom)))
    return std::nullopt;
  return CopyPixels(converter.get());
}

}  // namespace

std::optional<Bitmap> DecodePng(const std::vector<uint8_t>& bytes) {
  ComRef<IWICImagingFactory> factory;
  // Empty input is rejected before a stream is made.
  if (!NewFactory(factory) || bytes.empty()) return std::nullopt;
  IStream* stream = SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size()));
  if (!stream) return std::nullopt;
  std::optional<Bitmap> bitmap = Decode(factory.get(), stream);
  // The stream was created here, so it is released here after decoding.
  stream->Release();
  return bitmap;
}

std::optional<Bitmap> LoadPngFile(const std::u16string& path) {
  std::ifstream file(platform::Wide(path).c_str(), std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return DecodePng(bytes);
}

std::optional<Bitmap> LoadPngResource(const std::u16string& name) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC resource = FindResourceW(module, platform::Wide(name).c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (!resource) return std::nullopt;
  HGLOBAL loaded = LoadResource(module, resource);
  // Resource data is copied into a vector because DecodePng takes one.
  auto* data = static_cast<const uint8_t*>(LockResource(loaded));
  if (!data) return std::nullopt;
  return DecodePng(std::vector<uint8_t>(data, data + SizeofResource(module, resource)));
}

std::optional<std::vector<uint8_t>> EncodePng(const Bitmap& bitmap) {
  ComRef<IWICImagingFactory> factory;
  if (!NewFactory(factory) || bitmap.empty()) return std::nullopt;
  IStream* stream = SHCreateMemStream(nullptr, 0);
  if (!stream) return std::nullopt;
  ComRef<IWICBitmapEncoder> encoder;
  ComRef<IWICBitmapFrameEncode> frame;
  // SetPixelFormat may replace the format with the nearest one the encoder supports. The
  // IsEqualGUID check stops the encoding if it did, since the pixels are written as BGRA.
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
  UINT stride = static_cast<UINT>(bitmap.width) * 4;
  bool written =
      SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Out())) &&
      SUCCEEDED(encoder->Initialize(stream, WICBitmapEncoderNoCache)) &&
      SUCCEEDED(encoder->CreateNewFrame(frame.Out(), nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
      SUCCEEDED(frame->SetSize(bitmap.width, bitmap.height)) && SUCCEEDED(frame->SetPixelFormat(&format)) &&
      IsEqualGUID(format, GUID_WICPixelFormat32bppBGRA) &&
      SUCCEEDED(frame->WritePixels(bitmap.height, stride, stride * bitmap.height,
                                   reinterpret_cast<BYTE*>(const_cast<uint32_t*>(bitmap.pixels.data())))) &&
      SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
  std::optional<std::vector<uint8_t>> bytes;
  STATSTG stat{};
  // After the commits the stream's size is the PNG's length. Writing left the position at the end,
  // hence the seek to the start. A short read yields std::nullopt.
  if (written && SUCCEEDED(stream->Stat(&stat, STATFLAG_NONAME))) {
    std::vector<uint8_t> buffer(static_cast<size_t>(stat.cbSize.QuadPart));
    LARGE_INTEGER start{};
    ULONG read = 0;
    if (SUCCEEDED(stream->Seek(start, STREAM_SEEK_SET, nullptr)) &&
        SUCCEEDED(stream->Read(buffer.data(), static_cast<ULONG>(buffer.size()), &read)) &&
        read == buffer.size())
      bytes = std::move(buffer);
  }
  stream->Release();
  return bytes;
}

bool SavePngFile(const Bitmap& bitmap, const std::u16string& path) {
  auto bytes = EncodePng(bitmap);
  if (!bytes) return false;
  std::ofstream file(platform::Wide(path).c_str(), std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
  // False when the file could not be opened or the write failed.
  return static_cast<bool>(file);
}

Bitmap Resized(const Bitmap& bitmap, int width, int height) {
  // The same size returns a copy without touching WIC.
  if (bitmap.width == width && bitmap.height == height) return bitmap;
  ComRef<IWICImagingFactory> factory;
  ComRef<IWICBitmap> source;
  ComRef<IWICBitmapScaler> scaler;
  UINT stride = static_cast<UINT>(bitmap.width) * 4;
  if (!NewFactory(factory) || bitmap.empty() ||
      FAILED(factory->CreateBitmapFromMemory(
          bitmap.width, bitmap.height, GUID_WICPixelFormat32bppBGRA, stride, stride * bitmap.height,
          reinterpret_cast<BYTE*>(const_cast<uint32_t*>(bitmap.pixels.data())), source.Out())) ||
      FAILED(factory->CreateBitmapScaler(scaler.Out())) ||
      FAILED(scaler->Initialize(source.get(), width, height, WICBitmapInterpolationModeFant)))
    return bitmap;
  // On any failure the original picture comes back at its original size, so callers can tell a
  // failed resize only by comparing sizes.
  return CopyPixels(scaler.get()).value_or(bitmap);
}

}  // namespace zn::ui
