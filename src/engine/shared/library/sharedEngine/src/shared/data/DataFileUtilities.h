#ifndef INCLUDED_DataFileUtilities_H
#define INCLUDED_DataFileUtilities_H

#include "shared/data/Tag.h"

#include <string>

class DataFileReadInterface;
class DataFileWriteInterface;
class FloatArgb;
class Quaternion;
class Rectangle2d;
class Transform;
class Vector;
class Vector4;

// Helpers shared by the loaders of data files.
namespace DataFileUtilities
{
	// Fatal: the reader's current tag is not one the loader knows.
	[[noreturn]] void reportUnknownTag(DataFileReadInterface & reader);
	// Fatal: the loader's form holds a version it does not read.
	[[noreturn]] void reportUnknownVersionTag(DataFileReadInterface & reader);
	// The tag of a text of exactly four characters; any other text is fatal.
	Tag convertStringToTag(std::string const & text);

	// Compound values are runs of floats in member order. With a name, each float is named
	// by it plus the member's suffix (".x", ".position.x", ...); without one, unnamed.
	Vector readVector(DataFileReadInterface & reader);
	void writeVector(DataFileWriteInterface & writer, Vector const & value, char const * name = nullptr);
	Vector4 readVector4(DataFileReadInterface & reader);
	void writeVector4(DataFileWriteInterface & writer, Vector4 const & value, char const * name = nullptr);
	Rectangle2d readRectangle(DataFileReadInterface & reader);
	void writeRectangle(DataFileWriteInterface & writer, Rectangle2d const & value, char const * name = nullptr);
	// Alpha first: a, r, g, b.
	FloatArgb readFloatArgb(DataFileReadInterface & reader);
	Quaternion readQuaternion(DataFileReadInterface & reader);
	// Twelve floats: the position, then the axes i, j and k.
	Transform readTransform(DataFileReadInterface & reader);
	void writeTransform(DataFileWriteInterface & writer, Transform const & value, char const * name = nullptr);
	// A position and a quaternion, turned into axes.
	Transform readTransformAsPositionAndRotation(DataFileReadInterface & reader);
}

#endif
