#pragma once
#include <map>

#include "platform/ImageDecoder.h"

// Decodes pictures with SDL2_image; a file read twice is decoded once.
class SdlImageDecoder : public ImageDecoder {
public:
    SdlImageDecoder();
    ~SdlImageDecoder() override;
    std::shared_ptr<const Picture> Decode(const std::string& nativePath) override;

private:
    std::map<std::string, std::shared_ptr<const Picture>> m_cache;
};
