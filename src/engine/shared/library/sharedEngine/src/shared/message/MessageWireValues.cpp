/*
 * Wire forms of vectors, rotations, ids, colours and times, and the packing of a rotation into 32
 * bits. Each reader operator reads the same widths, in the same order, as the matching writer
 * operator. On a short payload the reader is failed and yields zeros, so the value is built from
 * zeros. A rotation travels as the index of one dropped component and three 10-bit fields for the
 * others.
 */
#include "shared/message/MessageWireValues.h"

#include "shared/math/PackedArgb.h"
#include "shared/math/Quaternion.h"
#include "shared/math/Vector.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"
#include "shared/random/UniqueId.h"
#include "shared/time/TimeSpan.h"
#include "shared/time/Timestamp.h"

#include <cmath>

namespace MessageWireValuesNamespace
{
	// One quantization step: nine magnitude bits spread the range 0 to 1 over 0 to 511.
	float const cms_magnitudeStep = 1.0f / 511.0f;

	// A 9-bit rounded magnitude plus a sign bit at 0x200, with negate flipping the sign test. For
	// example, 0.5 packs as 256, and with negate as 256 | 0x200.
	uint32 packComponent(float const component, bool const negate)
	{
		float magnitude = std::fabs(component);
		// Clamped to 1; a value that is not a number packs as 0.
		if (!(magnitude <= 1.0f))
			magnitude = magnitude > 1.0f ? 1.0f : 0.0f;
		uint32 const packed = static_cast<uint32>(magnitude * 511.0f + 0.5f);
		bool const sign = negate ? component > 0.0f : component < 0.0f;
		return packed | (sign ? 0x200u : 0u);
	}

	float unpackComponent(uint32 const bits)
	{
		// 256 reads back as about 0.501, so each kept component is off by at most half a step.
		float const magnitude = static_cast<float>(bits & 0x1FFu) * cms_magnitudeStep;
		return (bits & 0x200u) ? -magnitude : magnitude;
	}
}

using namespace MessageWireValuesNamespace;

// ======================================================================

uint32 MessageWireValues::packRotation(Quaternion const & rotation)
{
	float const components[4] = {rotation.x, rotation.y, rotation.z, rotation.w};
	uint32 dropped = 0;
	// Drops the largest component by signed value. The >= sends a tie to the later index, so (0.5,
	// 0.5, 0.5, 0.5) drops w, index 3.
	for (uint32 i = 1; i < 4; ++i)
		if (components[i] >= components[dropped])
			dropped = i;

	// A negative dropped component negates the whole rotation, which is the same orientation,
	// so that the receiver can rebuild it as the non-negative root.
	bool const negate = components[dropped] < 0.0f;
	// Bits 0 and 1 hold the dropped index; the kept components follow in index order at bits 2, 12
	// and 22.
	uint32 packed = dropped;
	int shift = 2;
	for (uint32 i = 0; i < 4; ++i)
	{
		if (i == dropped)
			continue;
		packed |= packComponent(components[i], negate) << shift;
		shift += 10;
	}
	return packed;
}

Quaternion MessageWireValues::unpackRotation(uint32 const packed)
{
	uint32 const dropped = packed & 3u;
	float const kept[3] =
	{
		unpackComponent(packed >> 2),
		unpackComponent(packed >> 12),
		unpackComponent(packed >> 22)
	};
	// The dropped component comes back as the non-negative root of 1 minus this sum; a sum of 1 or
	// more from rounding gives 0.
	float const sum = kept[0] * kept[0] + kept[1] * kept[1] + kept[2] * kept[2];

	float components[4];
	int next = 0;
	for (uint32 i = 0; i < 4; ++i)
		components[i] = i == dropped ? (sum < 1.0f ? std::sqrt(1.0f - sum) : 0.0f) : kept[next++];
	return Quaternion(components[0], components[1], components[2], components[3]);
}

void MessageWireValues::readReserved(MessageReader & reader)
{
	// Uses up four bytes and keeps nothing, pairing with the zero that writeReserved sends.
	int32 ignored = 0;
	reader >> ignored;
}

void MessageWireValues::writeReserved(MessageWriter & writer)
{
	writer << static_cast<int32>(0);
}

// ======================================================================

MessageReader & operator>>(MessageReader & reader, Vector & value)
{
	// Three floats in x, y, z order.
	return reader >> value.x >> value.y >> value.z;
}

MessageWriter & operator<<(MessageWriter & writer, Vector const & value)
{
	return writer << value.x << value.y << value.z;
}

MessageReader & operator>>(MessageReader & reader, Quaternion & value)
{
	uint32 packed = 0;
	// Four bytes, lossy: the rotation read back is the quantized one.
	reader >> packed;
	value = MessageWireValues::unpackRotation(packed);
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, Quaternion const & value)
{
	return writer << MessageWireValues::packRotation(value);
}

MessageReader & operator>>(MessageReader & reader, UniqueId & value)
{
	uint8 bytes[UniqueId::cms_size];
	// On a short payload, read leaves these bytes zeroed, so the id is made from zeros.
	reader.read(bytes, sizeof(bytes));
	value = UniqueId::fromBytes(bytes);
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, UniqueId const & value)
{
	writer.write(value.getBytes(), UniqueId::cms_size);
	return writer;
}

MessageReader & operator>>(MessageReader & reader, PackedArgb & value)
{
	uint32 argb = 0;
	reader >> argb;
	value = PackedArgb(argb);
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, PackedArgb const & value)
{
	return writer << value.getArgb();
}

MessageReader & operator>>(MessageReader & reader, Timestamp & value)
{
	uint64 seconds = 0;
	// Whole seconds as an unsigned 64-bit value; TimeSpan below uses a signed one.
	reader >> seconds;
	value = Timestamp(seconds);
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, Timestamp const & value)
{
	return writer << value.getSecondsSinceEpoch();
}

MessageReader & operator>>(MessageReader & reader, TimeSpan & value)
{
	int64 seconds = 0;
	reader >> seconds;
	value = TimeSpan(seconds);
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, TimeSpan const & value)
{
	return writer << value.getTotalSeconds();
}
