#include "shared/audio/WaveFile.h"

#include <algorithm>
#include <cstring>

namespace WaveFileNamespace
{
	size_t const cms_riffHeaderSize = 12;
	size_t const cms_chunkHeaderSize = 8;
	size_t const cms_formatSize = 16;
	// The extensible format's whole chunk, up to the end of its subformat.
	size_t const cms_extensibleFormatSize = 40;
	uint32 const cms_pcmFormat = 1;
	uint32 const cms_extensibleFormat = 0xfffe;
	// The subformat of integer PCM: format 1 in the standard GUID's first two bytes.
	unsigned char const cms_pcmSubformat[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71};

	uint32 readWaveLittle(uint8 const * const bytes, int const size)
	{
		uint32 value = 0;
		for (int index = size - 1; index >= 0; --index)
			value = (value << 8) | bytes[index];
		return value;
	}

	// The fields of a "fmt " chunk of which that many bytes are in the file.
	void readFormat(uint8 const * const format, size_t const held, WaveFile::Wave & wave)
	{
		uint32 const formatTag = readWaveLittle(format, 2);
		wave.channels = static_cast<int>(readWaveLittle(format + 2, 2));
		wave.sampleRate = readWaveLittle(format + 4, 4);
		wave.bitsPerSample = static_cast<int>(readWaveLittle(format + 14, 2));
		if (formatTag == cms_pcmFormat)
			wave.pcm = true;
		else if (formatTag == cms_extensibleFormat && held >= cms_extensibleFormatSize)
			wave.pcm = memcmp(format + 24, cms_pcmSubformat, sizeof(cms_pcmSubformat)) == 0;
	}
}

using namespace WaveFileNamespace;

bool WaveFile::isWave(void const * const data, size_t const size)
{
	uint8 const * const bytes = static_cast<uint8 const *>(data);
	return bytes && size >= cms_riffHeaderSize && memcmp(bytes, "RIFF", 4) == 0 && memcmp(bytes + 8, "WAVE", 4) == 0;
}

// Each step moves on by at least a chunk header, so the walk ends within the file.
bool WaveFile::read(void const * const data, size_t const size, Wave & wave)
{
	wave = Wave();
	if (!isWave(data, size))
		return false;
	uint8 const * const bytes = static_cast<uint8 const *>(data);
	bool haveFormat = false;
	bool haveData = false;
	size_t claimedDataSize = 0;
	size_t position = cms_riffHeaderSize;
	while (size - position >= cms_chunkHeaderSize && !(haveFormat && haveData))
	{
		uint8 const * const chunk = bytes + position;
		size_t const claimed = readWaveLittle(chunk + 4, 4);
		size_t const body = position + cms_chunkHeaderSize;
		size_t const held = std::min(claimed, size - body);
		if (!haveFormat && memcmp(chunk, "fmt ", 4) == 0)
		{
			if (held < cms_formatSize)
				return false;
			readFormat(bytes + body, held, wave);
			haveFormat = true;
		}
		else if (!haveData && memcmp(chunk, "data", 4) == 0)
		{
			wave.data = bytes + body;
			wave.dataSize = held;
			claimedDataSize = claimed;
			haveData = true;
		}
		if (claimed > size - body)
			break;
		position = body + claimed + (claimed & 1);
		if (position > size)
			break;
	}
	if (!haveFormat || !haveData)
		return false;
	if (claimedDataSize > wave.dataSize && wave.bitsPerSample > 0 && wave.channels > 0)
	{
		size_t const frameSize = static_cast<size_t>(wave.bitsPerSample / 8) * static_cast<size_t>(wave.channels);
		if (frameSize > 0)
			wave.dataSize -= wave.dataSize % frameSize;
	}
	return true;
}
