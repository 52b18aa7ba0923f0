#ifndef INCLUDED_DataFileBuilder_H
#define INCLUDED_DataFileBuilder_H

#include "shared/core/Types.h"

#include <string>
#include <vector>

class DataFileReadInterface;
class DataFileWriteInterface;

// Builds a data-file tree in a test and lays it out as IFF, IFF2 or XML bytes by hand, from
// the formats' layouts alone (nothing here uses the engine's readers or writer), so a mistake
// that the engine's reader and writer share cannot pass unseen.
//
//   DataFileBuilder tree;
//   tree.form("TEST").chunk("DATA").i32(5, "count").end().end();
//   std::string const bytes = tree.toIff();
class DataFileBuilder
{
public:
	enum class Type
	{
		Int8, Int16, Int32, Int64, Uint8, Uint16, Uint32, Uint64, Float, String
	};

	// A tag is four characters, first character in the tag's low byte.
	DataFileBuilder & form(std::string const & tag);
	DataFileBuilder & chunk(std::string const & tag);
	// Closes the innermost open form or chunk.
	DataFileBuilder & end();
	// Copies the outermost blocks of a closed tree into the innermost open form (or to the
	// outermost level), so that a form written by one helper nests in another's.
	DataFileBuilder & append(DataFileBuilder const & other);

	DataFileBuilder & i8(int8 value, char const * name = nullptr);
	DataFileBuilder & i16(int16 value, char const * name = nullptr);
	DataFileBuilder & i32(int32 value, char const * name = nullptr);
	DataFileBuilder & i64(int64 value, char const * name = nullptr);
	DataFileBuilder & u8(uint8 value, char const * name = nullptr);
	DataFileBuilder & u16(uint16 value, char const * name = nullptr);
	DataFileBuilder & u32(uint32 value, char const * name = nullptr);
	DataFileBuilder & u64(uint64 value, char const * name = nullptr);
	DataFileBuilder & f32(float value, char const * name = nullptr);
	DataFileBuilder & str(std::string const & value, char const * name = nullptr);

	// "FORM"/"CHUN" headers with 32-bit little-endian lengths; floats big-endian.
	std::string toIff() const;
	// "IFF2", then 8-byte headers: length in the low 24 bits, "F" in the top byte for forms.
	std::string toIff2() const;
	// An XML declaration and the outermost blocks inside a form "ROOT", as the program writes.
	std::string toXml() const;

	// Replays the tree into a writer (the outermost blocks at the writer's current level).
	void writeTo(DataFileWriteInterface & writer) const;

	// One line per block, value and end, as readBack gives it when the reader agrees.
	std::string describe() const;
	// Reads the tree back from a reader positioned at the outermost blocks, with the typed
	// reads the tree calls for, and describes what was read. Reader exceptions propagate.
	std::string readBack(DataFileReadInterface & reader) const;

private:
	struct Value
	{
		Type type;
		std::string name;
		bool hasName;
		uint64 bits;
		float floatValue;
		std::string text;
	};

	struct Block
	{
		bool form;
		std::string tag;
		std::vector<Block> children;
		std::vector<Value> values;
	};

	Block & current();
	DataFileBuilder & add(Type type, uint64 bits, float floatValue, std::string const & text, char const * name);
	static void describeBlock(std::string & text, Block const & block);
	static void readBlock(std::string & text, Block const & block, DataFileReadInterface & reader);
	static std::string describeValue(Value const & value);

	std::vector<Block> m_blocks;
	// Indices of the open blocks, outermost first.
	std::vector<size_t> m_open;
};

#endif
