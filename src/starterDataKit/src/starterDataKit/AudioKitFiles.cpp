#include "starterDataKit/AudioKitFiles.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <cstring>

namespace AudioKitFilesNamespace
{
	// Mono at 8 kHz, at the encoder's lowest quality: the smallest file it makes.
	long const cms_sampleRate = 8000;
	int const cms_numberOfSamples = 800;
	// A fixed stream serial number keeps the bytes the same from run to run.
	int const cms_serialNumber = 1;

	void appendPage(ogg_page const & page, std::string & bytes)
	{
		bytes.append(reinterpret_cast<char const *>(page.header), static_cast<size_t>(page.header_len));
		bytes.append(reinterpret_cast<char const *>(page.body), static_cast<size_t>(page.body_len));
	}

	// The encoder's state, cleared in the reverse order of its making.
	class Encoder
	{
	public:
		Encoder()
		{
			vorbis_info_init(&m_info);
			vorbis_comment_init(&m_comment);
		}

		~Encoder()
		{
			if (m_streamMade)
				ogg_stream_clear(&m_stream);
			if (m_blockMade)
				vorbis_block_clear(&m_block);
			if (m_analysisMade)
				vorbis_dsp_clear(&m_dsp);
			vorbis_comment_clear(&m_comment);
			vorbis_info_clear(&m_info);
		}

		Encoder(Encoder const &) = delete;
		Encoder & operator=(Encoder const &) = delete;

		bool encodeSilence(std::string & bytes)
		{
			if (vorbis_encode_init_vbr(&m_info, 1, cms_sampleRate, -0.1f) != 0 || vorbis_analysis_init(&m_dsp, &m_info) != 0)
				return false;
			m_analysisMade = true;
			if (vorbis_block_init(&m_dsp, &m_block) != 0)
				return false;
			m_blockMade = true;
			if (ogg_stream_init(&m_stream, cms_serialNumber) != 0)
				return false;
			m_streamMade = true;

			// The three headers, alone on their pages.
			ogg_packet identification;
			ogg_packet comments;
			ogg_packet setup;
			if (vorbis_analysis_headerout(&m_dsp, &m_comment, &identification, &comments, &setup) != 0)
				return false;
			ogg_stream_packetin(&m_stream, &identification);
			ogg_stream_packetin(&m_stream, &comments);
			ogg_stream_packetin(&m_stream, &setup);
			ogg_page page;
			while (ogg_stream_flush(&m_stream, &page) != 0)
				appendPage(page, bytes);

			float ** const channels = vorbis_analysis_buffer(&m_dsp, cms_numberOfSamples);
			memset(channels[0], 0, sizeof(float) * cms_numberOfSamples);
			vorbis_analysis_wrote(&m_dsp, cms_numberOfSamples);
			vorbis_analysis_wrote(&m_dsp, 0);
			while (vorbis_analysis_blockout(&m_dsp, &m_block) == 1)
			{
				vorbis_analysis(&m_block, nullptr);
				vorbis_bitrate_addblock(&m_block);
				ogg_packet packet;
				while (vorbis_bitrate_flushpacket(&m_dsp, &packet) == 1)
				{
					ogg_stream_packetin(&m_stream, &packet);
					while (ogg_stream_pageout(&m_stream, &page) != 0)
						appendPage(page, bytes);
				}
			}
			while (ogg_stream_flush(&m_stream, &page) != 0)
				appendPage(page, bytes);
			return ogg_stream_eos(&m_stream) != 0;
		}

	private:
		vorbis_info m_info;
		vorbis_comment m_comment;
		vorbis_dsp_state m_dsp;
		vorbis_block m_block;
		ogg_stream_state m_stream;
		bool m_analysisMade = false;
		bool m_blockMade = false;
		bool m_streamMade = false;
	};
}

using namespace AudioKitFilesNamespace;

// Encoded once: every test's data kit holds the file.
std::string AudioKitFiles::makeDefaultSample()
{
	static std::string const sample = [] {
		std::string bytes;
		Encoder encoder;
		return encoder.encodeSilence(bytes) ? bytes : std::string();
	}();
	return sample;
}
