/*
 * Reads and writes compound math values as runs of floats through the data-file reader and writer,
 * and turns an unexpected tag into a fatal report. Each read helper reads its members into locals
 * in separate statements, so the order in the file is fixed, and then builds the value. Each write
 * helper writes the members in that same order and names each float with a CompoundFieldName built
 * from the caller's name and the member's suffix. The transform helpers are built on the Vector
 * and Quaternion helpers, so their layouts are those helpers' layouts laid end to end.
 */
#include "shared/data/DataFileUtilities.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/Quaternion.h"
#include "shared/math/Rectangle2d.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector4.h"

#include <string>

namespace DataFileUtilitiesNamespace
{
	// The field name of one member: the given name and the member's suffix, or none.
	class CompoundFieldName
	{
	public:
		// With a null name no text is built and get yields null, so the writer receives an unnamed
		// field; with name "pos" and suffix ".x" the text is "pos.x".
		CompoundFieldName(char const * const name, char const * const suffix) :
			m_text(name ? std::string(name) + suffix : std::string()),
			m_named(name != nullptr)
		{
		}

		// The pointer points into m_text, so it is valid only while this object lives; every
		// caller passes a temporary, which lives until the end of the full expression and so
		// outlives the write call.
		char const * get() const
		{
			return m_named ? m_text.c_str() : nullptr;
		}

	private:
		std::string m_text;
		// Kept apart from the text so that "no name" gives null rather than an empty string.
		bool m_named;
	};
}

using namespace DataFileUtilitiesNamespace;

void DataFileUtilities::reportUnknownTag(DataFileReadInterface & reader)
{
	// The tag is read before the report so the message names the block where the reader stopped;
	// TagString turns it into text for the format.
	TagString const tag(reader.getCurrentTag());
	// Set just before fatal so the report points at this function rather than at the loader.
	ErrorReporter::setFileAndLine(__FILE__, __LINE__);
	ErrorReporter::fatal("[%s] unknown tag %s, path=[%s]", reader.getFileName().getString(), tag.c_str(), reader.getCurrentPath().c_str());
}

void DataFileUtilities::reportUnknownVersionTag(DataFileReadInterface & reader)
{
	TagString const tag(reader.getCurrentTag());
	ErrorReporter::setFileAndLine(__FILE__, __LINE__);
	ErrorReporter::fatal("[%s] unknown version tag %s, path=[%s]", reader.getFileName().getString(), tag.c_str(), reader.getCurrentPath().c_str());
}

Tag DataFileUtilities::convertStringToTag(std::string const & text)
{
	// A NUL is rejected because tagFromText reads c_str: "AB\0D" has size 4 but would be read as
	// only "AB".
	bool const fourCharacters = text.size() == 4 && text.find('\0') == std::string::npos;
	FATAL(!fourCharacters, ("Invalid string passed to ConvertTagToString(%s).", text.c_str()));
	return tagFromText(text.c_str());
}

Vector DataFileUtilities::readVector(DataFileReadInterface & reader)
{
	// Separate statements: the order of arguments to a constructor is unspecified.
	float const x = reader.readFloat();
	float const y = reader.readFloat();
	float const z = reader.readFloat();
	return Vector(x, y, z);
}

void DataFileUtilities::writeVector(DataFileWriteInterface & writer, Vector const & value, char const * const name)
{
	// With name "pos" the fields are "pos.x", "pos.y" and "pos.z"; with a null name all three
	// floats are unnamed.
	writer.writeFloat(value.x, CompoundFieldName(name, ".x").get());
	writer.writeFloat(value.y, CompoundFieldName(name, ".y").get());
	writer.writeFloat(value.z, CompoundFieldName(name, ".z").get());
}

Vector4 DataFileUtilities::readVector4(DataFileReadInterface & reader)
{
	float const x = reader.readFloat();
	float const y = reader.readFloat();
	float const z = reader.readFloat();
	float const w = reader.readFloat();
	return Vector4(x, y, z, w);
}

void DataFileUtilities::writeVector4(DataFileWriteInterface & writer, Vector4 const & value, char const * const name)
{
	writer.writeFloat(value.getX(), CompoundFieldName(name, ".x").get());
	writer.writeFloat(value.getY(), CompoundFieldName(name, ".y").get());
	writer.writeFloat(value.getZ(), CompoundFieldName(name, ".z").get());
	writer.writeFloat(value.getW(), CompoundFieldName(name, ".w").get());
}

Rectangle2d DataFileUtilities::readRectangle(DataFileReadInterface & reader)
{
	float const x0 = reader.readFloat();
	float const y0 = reader.readFloat();
	float const x1 = reader.readFloat();
	float const y1 = reader.readFloat();
	return Rectangle2d(x0, y0, x1, y1);
}

void DataFileUtilities::writeRectangle(DataFileWriteInterface & writer, Rectangle2d const & value, char const * const name)
{
	writer.writeFloat(value.getX0(), CompoundFieldName(name, ".x0").get());
	writer.writeFloat(value.getY0(), CompoundFieldName(name, ".y0").get());
	writer.writeFloat(value.getX1(), CompoundFieldName(name, ".x1").get());
	writer.writeFloat(value.getY1(), CompoundFieldName(name, ".y1").get());
}

FloatArgb DataFileUtilities::readFloatArgb(DataFileReadInterface & reader)
{
	float const a = reader.readFloat();
	float const r = reader.readFloat();
	float const g = reader.readFloat();
	float const b = reader.readFloat();
	return FloatArgb(a, r, g, b);
}

Quaternion DataFileUtilities::readQuaternion(DataFileReadInterface & reader)
{
	float const x = reader.readFloat();
	float const y = reader.readFloat();
	float const z = reader.readFloat();
	float const w = reader.readFloat();
	return Quaternion(x, y, z, w);
}

Transform DataFileUtilities::readTransform(DataFileReadInterface & reader)
{
	// Position first, then the axes i, j and k: the same order writeTransform uses. Each
	// readVector call is its own statement, so the order cannot change.
	Vector const position = readVector(reader);
	Vector const i = readVector(reader);
	Vector const j = readVector(reader);
	Vector const k = readVector(reader);
	// The position is set by the constructor; setAxes then sets the three axes.
	Transform transform(position);
	transform.setAxes(i, j, k);
	return transform;
}

void DataFileUtilities::writeTransform(DataFileWriteInterface & writer, Transform const & value, char const * const name)
{
	// With name "t" the floats are named "t.position.x" through "t.k.z"; a null name stays null at
	// both levels, so all twelve floats are unnamed.
	writeVector(writer, value.getPosition(), CompoundFieldName(name, ".position").get());
	writeVector(writer, value.getAxisI(), CompoundFieldName(name, ".i").get());
	writeVector(writer, value.getAxisJ(), CompoundFieldName(name, ".j").get());
	writeVector(writer, value.getAxisK(), CompoundFieldName(name, ".k").get());
}

// Seven floats: three for the position and four for the quaternion. This layout cannot be read by
// readTransform, which expects twelve.
Transform DataFileUtilities::readTransformAsPositionAndRotation(DataFileReadInterface & reader)
{
	Vector const position = readVector(reader);
	Quaternion const rotation = readQuaternion(reader);
	return Transform(position, rotation);
}
