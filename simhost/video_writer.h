#pragma once
// An MP4 file of H.264 pictures at a fixed frame rate with the sound
// mixdown as an AAC track. Written to PATH.part and renamed to PATH on
// finish(), so a run that stops early leaves no file.
//
// The pictures are encoded as 4:4:4 at a low constant rate factor by a
// fixed number of encoder threads: the decoded frames stay within a few
// levels of the pictures, and the same run encodes the same bytes every time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "simhost/encoded_stream.h"
#include "simhost/ffmpeg_handles.h"
#include "simhost/picture_frames.h"
#include "simhost/sound_frames.h"

namespace simhost {

class VideoWriter {
  public:
    // width x height pictures at frameRate per second; sound: mono 16-bit
    // samples at soundRate. Throws HostError when the file cannot be made.
    VideoWriter(const std::string& path, int width, int height, double frameRate,
                uint32_t soundRate);
    // Without finish(), the part written is removed.
    ~VideoWriter() = default;
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;

    // Queues sound; it is encoded along with the pictures. Throws nothing
    // but running out of memory, so the mixer may call it.
    void addSound(const int16_t* samples, size_t count);
    // The next frame's picture (width x height of 0x..RRGGBB). Throws HostError.
    void addPicture(const std::vector<uint32_t>& pixels);
    // Encodes what is queued, completes the file and renames it. Throws HostError.
    void finish();

  private:
    void encodeSound(bool last);

    // Removes the part file unless it became the video; it outlives the
    // file's handle, and the encoders and their feeders go before that.
    struct PartFile {
        std::string path;
        bool made = false;
        ~PartFile();
    };

    std::string path_;
    PartFile part_;
    OutputFormatPtr file_;
    std::unique_ptr<EncodedStream> pictures_, sound_;
    std::unique_ptr<PictureFrames> pictureFrames_;
    std::unique_ptr<SoundFrames> soundFrames_;
    int64_t frames_ = 0;
};

}  // namespace simhost
