/*
 * Checks that ScrambledString writes and reads text in a fixed layout: a 4-byte little-endian
 * seed, a 2-byte little-endian length, then each text byte XORed with a key byte. Key bytes come
 * from the masked minimal-standard generator seeded with that seed, each scaled to 0..255. The
 * engine's write and read are compared with a hand-written encoder and decoder, both through the
 * local byte writer and reader and through the real message writer and reader.
 */
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageReader.h"
#include "shared/random/Random.h"
#include "shared/random/ScrambledString.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ScrambledStringTestNamespace
{
	// Stand-ins for the message writer and reader: little-endian integers, zeros past the end.
	class ByteWriter
	{
	public:
		ByteWriter & operator<<(uint8 const value) { bytes.push_back(value); return *this; }
		// Wider integers split into their low half first, so a uint32 ends up as four
		// little-endian bytes.
		ByteWriter & operator<<(uint16 const value) { return *this << static_cast<uint8>(value) << static_cast<uint8>(value >> 8); }
		ByteWriter & operator<<(uint32 const value) { return *this << static_cast<uint16>(value) << static_cast<uint16>(value >> 16); }
		std::vector<uint8> bytes;
	};

	class ByteReader
	{
	public:
		explicit ByteReader(std::vector<uint8> const & bytes) : m_bytes(bytes) {}
		// Reading past the end yields 0 and does not advance the offset.
		ByteReader & operator>>(uint8 & value) { value = m_offset < m_bytes.size() ? m_bytes[m_offset++] : 0; return *this; }
		ByteReader & operator>>(uint16 & value)
		{
			uint8 low = 0, high = 0;
			*this >> low >> high;
			value = static_cast<uint16>(low | (high << 8));
			return *this;
		}
		ByteReader & operator>>(uint32 & value)
		{
			uint16 low = 0, high = 0;
			*this >> low >> high;
			value = low | (static_cast<uint32>(high) << 16);
			return *this;
		}
		size_t getOffset() const { return m_offset; }
	private:
		// Only a reference is held, so the vector must outlive the reader.
		std::vector<uint8> const & m_bytes;
		size_t m_offset = 0;
	};

	// The scrambling written out from its description, sharing no code with the engine:
	// Park and Miller's generator on the XOR-masked state, each draw scaled to 0..255.
	class IndependentKey
	{
	public:
		// The seed is masked the same way the generator masks its state.
		explicit IndependentKey(uint32 const seed) : m_x(static_cast<int32>(seed ^ 123459876u)) {}
		uint8 next()
		{
			// A seed with its sign bit set starts below 0; the modulus folds it into range.
			m_x = (16807 * m_x % 2147483647 + 2147483647) % 2147483647;
			int const value = static_cast<int>(256.0f * (1.0f / 2147483648.0f) * static_cast<float>(m_x));
			// In float, 2^31 - 2 rounds to 2^31 and would scale to 256, so the key byte is clamped
			// to 255.
			return static_cast<uint8>(value > 255 ? 255 : value);
		}
	private:
		int64 m_x;
	};

	std::vector<uint8> encodeByHand(uint32 const seed, std::string const & text)
	{
		std::vector<uint8> bytes = {
			static_cast<uint8>(seed), static_cast<uint8>(seed >> 8), static_cast<uint8>(seed >> 16), static_cast<uint8>(seed >> 24),
			static_cast<uint8>(text.size()), static_cast<uint8>(text.size() >> 8)};
		IndependentKey key(seed);
		for (char const c : text)
			bytes.push_back(static_cast<uint8>(static_cast<uint8>(c) ^ key.next()));
		return bytes;
	}

	std::string decodeByHand(std::vector<uint8> const & bytes)
	{
		// The top byte is widened to uint32 before the shift by 24, so the seed is built without
		// signed overflow.
		uint32 const seed = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32>(bytes[3]) << 24);
		size_t const length = bytes[4] | (bytes[5] << 8);
		// The payload must be exactly as long as the header says, with nothing trailing.
		EXPECT_EQ(bytes.size(), 6 + length);
		IndependentKey key(seed);
		std::string text;
		for (size_t i = 0; i < length; ++i)
			text += static_cast<char>(bytes[6 + i] ^ key.next());
		return text;
	}
}

using namespace ScrambledStringTestNamespace;

TEST(ScrambledString, writtenTextDecodesByTheDescription)
{
	// Without an explicit seed, write takes the process-wide seed as it stands.
	Random::setSeed(12345);
	ByteWriter writer;
	ScrambledString::write(writer, "device:Linux x86_64 \xC3\xA9");
	// The seed is read, not drawn.
	EXPECT_EQ(Random::getSeed(), 12345);
	ASSERT_GE(writer.bytes.size(), 6u);
	// 12345 is 0x3039, so the low byte 0x39 comes first.
	EXPECT_EQ(writer.bytes[0], 0x39);
	EXPECT_EQ(writer.bytes[1], 0x30);
	// 22 bytes: 20 ASCII characters plus the two-byte escape at the end.
	EXPECT_EQ(writer.bytes[4], 22);
	EXPECT_EQ(decodeByHand(writer.bytes), "device:Linux x86_64 \xC3\xA9");
	// Scrambled: the text does not show through.
	EXPECT_EQ(std::string(writer.bytes.begin() + 6, writer.bytes.end()).find("device"), std::string::npos);
}

TEST(ScrambledString, handEncodedBytesReadBack)
{
	// 0xdeadbeef has its sign bit set, which exercises the folding path in the generator.
	uint32 const seeds[] = {1, 12345, 0x7fffffff, 0xdeadbeef};
	for (uint32 const seed : seeds)
	{
		std::vector<uint8> const bytes = encodeByHand(seed, "referral: friend@example.com");
		ByteReader reader(bytes);
		EXPECT_EQ(ScrambledString::read(reader), "referral: friend@example.com") << seed;
		// read consumes the header and exactly length payload bytes, no more.
		EXPECT_EQ(reader.getOffset(), bytes.size());
	}
}

TEST(ScrambledString, roundTripsAndTheEmptyText)
{
	ByteWriter writer;
	ScrambledString::write(writer, "", 77);
	// Empty text writes only the header: seed 77 and a zero length.
	std::vector<uint8> const expected = {77, 0, 0, 0, 0, 0};
	EXPECT_EQ(writer.bytes, expected);

	std::string allBytes;
	for (int i = 0; i < 256; ++i)
		allBytes += static_cast<char>(i);
	ByteWriter second;
	// The seed -5 converts to a uint32. All 256 byte values survive the XOR, including those with
	// the high bit set.
	ScrambledString::write(second, allBytes, -5);
	ByteReader reader(second.bytes);
	EXPECT_EQ(ScrambledString::read(reader), allBytes);
}

TEST(ScrambledString, aTextLongerThanTheLengthFieldCarriesWhatTheFieldCounts)
{
	std::string const text(65536 + 10, 'q');
	ByteWriter writer;
	ScrambledString::write(writer, text, 3);
	// 65546 in a 16-bit field is 65546 - 65536 = 10, so only ten payload bytes are written.
	EXPECT_EQ(writer.bytes.size(), 6u + 10u);
	ByteReader reader(writer.bytes);
	EXPECT_EQ(ScrambledString::read(reader), std::string(10, 'q'));
}

TEST(ScrambledString, travelsThroughTheMessageWriterAndReader)
{
	ScopedThrowingErrorHandler errors;
	BufferedMessageWriter writer;
	ScrambledString::write(writer, "friend@example.com", 4242);
	uint8 const * const data = writer.getData();
	std::vector<uint8> const bytes(data, data + writer.getSize());
	// The real message writer must lay out the same bytes as the hand encoder.
	EXPECT_EQ(bytes, encodeByHand(4242, "friend@example.com"));

	MessageReader reader("ScrambledStringTest", bytes.data(), bytes.size());
	EXPECT_EQ(ScrambledString::read(reader), "friend@example.com");
	EXPECT_TRUE(errors.warnings().empty());

	// A payload cut short reads as far as it goes, with the reader's one warning.
	MessageReader shortReader("ScrambledStringTest", bytes.data(), 10);
	// Ten bytes cover the 6-byte header and four payload bytes, so only those four characters are
	// checked.
	EXPECT_EQ(ScrambledString::read(shortReader).substr(0, 4), "frie");
	EXPECT_EQ(errors.warnings().size(), 1u);
}
