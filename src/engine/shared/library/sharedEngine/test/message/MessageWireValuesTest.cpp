#include "shared/math/PackedArgb.h"
#include "shared/math/Quaternion.h"
#include "shared/math/Vector.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/random/UniqueId.h"
#include "shared/time/TimeSpan.h"
#include "shared/time/Timestamp.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// This file is compiled together with others of its folder: its names stay apart.
namespace MessageWireValuesTestScope
{

namespace MessageWireValuesTestNamespace
{
	std::string written(BufferedMessageWriter const & writer)
	{
		return writer.getSize() == 0 ? std::string() : std::string(reinterpret_cast<char const *>(writer.getData()), writer.getSize());
	}

	float const cms_step = 1.0f / 511.0f;

	float component(Quaternion const & q, uint32 const index)
	{
		float const components[4] = {q.x, q.y, q.z, q.w};
		return components[index];
	}

	struct RotationCase
	{
		char const * name;
		Quaternion rotation;
		uint32 packed;
		Quaternion unpacked;
	};
}

using namespace MessageWireValuesTestNamespace;

// ======================================================================

TEST(MessageWireValues, packedRotationsMatchTheLayoutWorkedOutByHand)
{
	float const half = 256.0f * cms_step;
	float const rebuilt = std::sqrt(1.0f - 3.0f * half * half);
	RotationCase const cases[] =
	{
		// Index 3 dropped, every magnitude 0.
		{"identity", Quaternion(0.0f, 0.0f, 0.0f, 1.0f), 3u, Quaternion(0.0f, 0.0f, 0.0f, 1.0f)},
		// Equal values: the highest index is dropped; 0.5 x 511 + 0.5 = 256 in bits 2, 12 and 22.
		{"equal halves", Quaternion(0.5f, 0.5f, 0.5f, 0.5f), 3u | (256u << 2) | (256u << 12) | (256u << 22), Quaternion(half, half, half, rebuilt)},
		// The greatest value is 0, at w; x keeps magnitude 511 and its sign bit (bit 11).
		{"x = -1", Quaternion(-1.0f, 0.0f, 0.0f, 0.0f), 3u | (511u << 2) | (1u << 11), Quaternion(-511.0f * cms_step, 0.0f, 0.0f, 0.0f)},
		// All negative: the whole rotation is negated, so it comes back positive.
		{"all negative", Quaternion(-0.5f, -0.5f, -0.5f, -0.5f), 3u | (256u << 2) | (256u << 12) | (256u << 22), Quaternion(half, half, half, rebuilt)},
		// y is dropped; a component beyond 1 is clamped to magnitude 511.
		{"clamped", Quaternion(0.0f, 0.2f, 0.0f, -3.0f), 1u | (511u << 22) | (1u << 31), Quaternion(0.0f, 0.0f, 0.0f, -511.0f * cms_step)},
	};

	for (RotationCase const & row : cases)
	{
		SCOPED_TRACE(row.name);
		EXPECT_EQ(MessageWireValues::packRotation(row.rotation), row.packed);
		Quaternion const unpacked = MessageWireValues::unpackRotation(row.packed);
		EXPECT_NEAR(unpacked.x, row.unpacked.x, 1e-6f);
		EXPECT_NEAR(unpacked.y, row.unpacked.y, 1e-6f);
		EXPECT_NEAR(unpacked.z, row.unpacked.z, 1e-6f);
		EXPECT_NEAR(unpacked.w, row.unpacked.w, 1e-6f);
		// The dropped component is rebuilt as the non-negative root.
		EXPECT_GE(component(unpacked, row.packed & 3u), 0.0f);
	}
}

TEST(MessageWireValues, unpackingGivesTheSameOrientationWithinTheStep)
{
	// A spread of unit rotations, negative dropped components among them.
	for (int i = 0; i < 200; ++i)
	{
		float const a = 0.37f * static_cast<float>(i);
		Quaternion rotation(std::sin(a) * 0.6f, std::cos(a * 1.3f) * 0.5f, std::sin(a * 0.7f) * 0.4f, std::cos(a * 0.9f));
		float const length = std::sqrt(rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z + rotation.w * rotation.w);
		rotation = Quaternion(rotation.x / length, rotation.y / length, rotation.z / length, rotation.w / length);

		uint32 const packed = MessageWireValues::packRotation(rotation);
		Quaternion const unpacked = MessageWireValues::unpackRotation(packed);
		float const dot = rotation.x * unpacked.x + rotation.y * unpacked.y + rotation.z * unpacked.z + rotation.w * unpacked.w;
		// The dropped component is the greatest by signed value, not by magnitude, so it may be
		// small, and rebuilding a small root from the others loses precision; the wire form
		// is kept as it is because servers send it.
		bool const wellConditioned = std::fabs(component(rotation, packed & 3u)) >= 0.5f;
		EXPECT_GT(std::fabs(dot), wellConditioned ? 0.99999f : 0.999f) << "case " << i;
	}
}

TEST(MessageWireValues, aSumOfSquaresOfOneOrMoreRebuildsZero)
{
	// Three kept magnitudes of 511: the dropped component cannot be rebuilt and is 0.
	uint32 const packed = 2u | (511u << 2) | (511u << 12) | (511u << 22);
	Quaternion const unpacked = MessageWireValues::unpackRotation(packed);
	EXPECT_EQ(unpacked.z, 0.0f);
	EXPECT_NEAR(unpacked.x, 1.0f, 1e-6f);
	EXPECT_NEAR(unpacked.w, 1.0f, 1e-6f);
}

TEST(MessageWireValues, valuesTravelAsWrittenByHand)
{
	ScopedThrowingErrorHandler errors;
	BufferedMessageWriter writer;
	writer << Vector(1.0f, 2.0f, 3.0f) << Quaternion() << UniqueId("00112233-4455-6677-8899-aabbccddeeff") << PackedArgb(0xFF102030u)
		<< Timestamp(0x0102030405060708ull) << TimeSpan(-1);
	MessageWireValues::writeReserved(writer);

	std::string const expected = std::string("\x3F\x80\x00\x00\x40\x00\x00\x00\x40\x40\x00\x00", 12)
		+ std::string("\x03\x00\x00\x00", 4)
		+ std::string("\x00\x11\x22\x33\x44\x55\x66\x77\x88\x99\xAA\xBB\xCC\xDD\xEE\xFF", 16)
		+ std::string("\x30\x20\x10\xFF", 4)
		+ std::string("\x08\x07\x06\x05\x04\x03\x02\x01", 8)
		+ std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8)
		+ std::string("\x00\x00\x00\x00", 4);
	ASSERT_EQ(written(writer), expected);

	MessageReader reader("values", expected.data(), expected.size());
	Vector vector;
	Quaternion rotation(1.0f, 0.0f, 0.0f, 0.0f);
	UniqueId id;
	PackedArgb color;
	Timestamp time;
	TimeSpan span;
	reader >> vector >> rotation >> id >> color >> time >> span;
	MessageWireValues::readReserved(reader);
	EXPECT_EQ(vector, Vector(1.0f, 2.0f, 3.0f));
	EXPECT_EQ(rotation.w, 1.0f);
	EXPECT_EQ(id.getString(), "00112233-4455-6677-8899-aabbccddeeff");
	EXPECT_EQ(color.getArgb(), 0xFF102030u);
	EXPECT_EQ(time.getSecondsSinceEpoch(), 0x0102030405060708ull);
	EXPECT_EQ(span.getTotalSeconds(), -1);
	EXPECT_EQ(reader.getBytesRemaining(), 0u);
	EXPECT_FALSE(reader.hasFailed());
}

TEST(MessageWireValues, aReservedWordIsReadAndDroppedWhateverItHolds)
{
	std::string const bytes("\x12\x34\x56\x78\x01", 5);
	MessageReader reader("reserved", bytes.data(), bytes.size());
	MessageWireValues::readReserved(reader);
	uint8 next = 0;
	reader >> next;
	EXPECT_EQ(next, 1);
	EXPECT_FALSE(reader.hasFailed());
}
}
