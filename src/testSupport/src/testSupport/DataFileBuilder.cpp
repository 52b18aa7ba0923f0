/*
 * Builds IFF data-file trees in memory for tests and renders them several ways. A tree is a vector
 * of top-level Blocks, and m_open is the path of indices down to the block now open: form and
 * chunk push onto it, end pops. Values go only into chunks and blocks only into forms, and each
 * call checks this with logic_error. A finished tree becomes classic IFF bytes, IFF2 bytes or XML,
 * or is replayed into a DataFileWriteInterface. It can also become a text trace: describe builds
 * one from the tree and readBack builds one by reading a DataFileReadInterface, so a test compares
 * the two.
 */
#include "testSupport/DataFileBuilder.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"
#include "testSupport/WireBytes.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace DataFileBuilderNamespace
{
	// Both tables are indexed by static_cast<size_t>(Type), so their entries must follow the order
	// of the Type enumerators. The string's size 0 is never used, because strings are laid out as
	// their bytes plus a zero.
	char const * const cms_typeNames[] = {"int8", "int16", "int32", "int64", "uint8", "uint16", "uint32", "uint64", "float", "string"};
	size_t const cms_typeSizes[] = {1, 2, 4, 8, 1, 2, 4, 8, 4, 0};

	// memcpy copies the float's exact bit pattern without breaking aliasing rules.
	uint32 floatBits(float const value)
	{
		uint32 bits;
		memcpy(&bits, &value, sizeof(bits));
		return bits;
	}

	Tag tagOf(std::string const & text)
	{
		return tagFromText(text.c_str());
	}

	std::string tagText(Tag const tag)
	{
		// Tag 0 prints as "0". That gives "next 0" after a form's last child, the same line
		// describeBlock writes there.
		return tag == 0 ? std::string("0") : TagString(tag).toString();
	}

	void escapeXml(std::string & out, std::string const & text)
	{
		for (char const character : text)
		{
			switch (character)
			{
			case '&': out += "&amp;"; break;
			case '<': out += "&lt;"; break;
			case '>': out += "&gt;"; break;
			case '"': out += "&quot;"; break;
			// Decimal references here, where the engine's writer uses hexadecimal ones.
			case '\n': out += "&#10;"; break;
			case '\r': out += "&#13;"; break;
			case '\t': out += "&#9;"; break;
			default: out += character; break;
			}
		}
	}

	// Integers arrive as the unsigned bit pattern of their own width, and casting back restores
	// the sign. i8(-1) is stored as 255 and prints -1. Every unsigned type falls to the %llu
	// default.
	std::string valueText(DataFileBuilder::Type const type, uint64 const bits, float const floatValue, std::string const & text)
	{
		char buffer[64];
		switch (type)
		{
		case DataFileBuilder::Type::Int8: snprintf(buffer, sizeof(buffer), "%d", static_cast<int8>(bits)); break;
		case DataFileBuilder::Type::Int16: snprintf(buffer, sizeof(buffer), "%d", static_cast<int16>(bits)); break;
		case DataFileBuilder::Type::Int32: snprintf(buffer, sizeof(buffer), "%d", static_cast<int32>(bits)); break;
		case DataFileBuilder::Type::Int64: snprintf(buffer, sizeof(buffer), "%lld", static_cast<long long>(bits)); break;
		case DataFileBuilder::Type::Float: snprintf(buffer, sizeof(buffer), "%.9g", static_cast<double>(floatValue)); break;
		case DataFileBuilder::Type::String: return text;
		default: snprintf(buffer, sizeof(buffer), "%llu", static_cast<unsigned long long>(bits)); break;
		}
		return buffer;
	}

	// Strings are shown with their control characters spelled out, so lines stay lines.
	std::string quote(std::string const & text)
	{
		std::string out = "\"";
		for (char const character : text)
		{
			if (character == '\n')
				out += "\\n";
			else if (character == '\\')
				out += "\\\\";
			else if (static_cast<uint8>(character) < 0x20)
			{
				char buffer[8];
				snprintf(buffer, sizeof(buffer), "\\x%02x", static_cast<uint8>(character));
				out += buffer;
			}
			else
				out += character;
		}
		return out + "\"";
	}
}

using namespace DataFileBuilderNamespace;

// Walks m_open from m_blocks down through children to the deepest open block. For m_open {2, 0}
// the result is m_blocks[2].children[0]. With nothing open it throws.
DataFileBuilder::Block & DataFileBuilder::current()
{
	if (m_open.empty())
		throw std::logic_error("DataFileBuilder: no open block");
	Block * block = &m_blocks[m_open[0]];
	for (size_t i = 1; i < m_open.size(); ++i)
		block = &block->children[m_open[i]];
	return *block;
}

DataFileBuilder & DataFileBuilder::form(std::string const & tag)
{
	// The layouts write the tag bytes raw into a fixed-size header, so any other length would
	// shift every byte that follows.
	if (tag.size() != 4)
		throw std::logic_error("DataFileBuilder: a tag has four characters");
	if (!m_open.empty() && !current().form)
		throw std::logic_error("DataFileBuilder: a block inside a chunk");
	std::vector<Block> & siblings = m_open.empty() ? m_blocks : current().children;
	// The new block is open at once: its index among its siblings goes onto the end of m_open.
	siblings.push_back(Block{true, tag, {}, {}});
	m_open.push_back(siblings.size() - 1);
	return *this;
}

DataFileBuilder & DataFileBuilder::chunk(std::string const & tag)
{
	// A chunk is opened as a form and then flagged, so it gets the same tag and nesting checks.
	// The nesting check runs while the parent is still current, before the flag flips.
	form(tag);
	current().form = false;
	return *this;
}

DataFileBuilder & DataFileBuilder::end()
{
	// An unmatched end throws instead of popping an empty path. Nothing checks whether the closed
	// block has content.
	if (m_open.empty())
		throw std::logic_error("DataFileBuilder: end without an open block");
	m_open.pop_back();
	return *this;
}

DataFileBuilder & DataFileBuilder::append(DataFileBuilder const & other)
{
	// Only a tree with every block closed can be appended. Its top-level blocks are copied in as
	// children of the open form, or as top-level blocks when nothing is open. m_open is unchanged,
	// so none of them become open.
	if (!other.m_open.empty())
		throw std::logic_error("DataFileBuilder: appending a tree with open blocks");
	if (!m_open.empty() && !current().form)
		throw std::logic_error("DataFileBuilder: a block inside a chunk");
	std::vector<Block> & siblings = m_open.empty() ? m_blocks : current().children;
	siblings.insert(siblings.end(), other.m_blocks.begin(), other.m_blocks.end());
	return *this;
}

DataFileBuilder & DataFileBuilder::add(Type const type, uint64 const bits, float const floatValue, std::string const & text, char const * const name)
{
	Block & block = current();
	if (block.form)
		throw std::logic_error("DataFileBuilder: a value outside a chunk");
	// A null name is stored as an empty string with hasName false. The XML then omits the
	// attribute and writeTo passes null on. An explicit empty name keeps name="".
	block.values.push_back(Value{type, name ? name : "", name != nullptr, bits, floatValue, text});
	return *this;
}

// Each integer is widened through the unsigned type of its own width, so bits holds only its own
// bytes. i16(-2) stores 0xfffe, not sixty-four one bits.
DataFileBuilder & DataFileBuilder::i8(int8 const value, char const * const name) { return add(Type::Int8, static_cast<uint8>(value), 0, "", name); }
DataFileBuilder & DataFileBuilder::i16(int16 const value, char const * const name) { return add(Type::Int16, static_cast<uint16>(value), 0, "", name); }
DataFileBuilder & DataFileBuilder::i32(int32 const value, char const * const name) { return add(Type::Int32, static_cast<uint32>(value), 0, "", name); }
DataFileBuilder & DataFileBuilder::i64(int64 const value, char const * const name) { return add(Type::Int64, static_cast<uint64>(value), 0, "", name); }
DataFileBuilder & DataFileBuilder::u8(uint8 const value, char const * const name) { return add(Type::Uint8, value, 0, "", name); }
DataFileBuilder & DataFileBuilder::u16(uint16 const value, char const * const name) { return add(Type::Uint16, value, 0, "", name); }
DataFileBuilder & DataFileBuilder::u32(uint32 const value, char const * const name) { return add(Type::Uint32, value, 0, "", name); }
DataFileBuilder & DataFileBuilder::u64(uint64 const value, char const * const name) { return add(Type::Uint64, value, 0, "", name); }
// f32 keeps both the bit pattern and the float. The layouts, the text forms and writeTo all use
// floatValue.
DataFileBuilder & DataFileBuilder::f32(float const value, char const * const name) { return add(Type::Float, floatBits(value), value, "", name); }
DataFileBuilder & DataFileBuilder::str(std::string const & value, char const * const name) { return add(Type::String, 0, 0, value, name); }

namespace DataFileBuilderNamespace
{
	// Lays out one block, recursing into its children. The content is built first because both
	// header styles carry its length. Classic IFF writes "FORM" or "CHUN", the tag, then a u32
	// length. IFF2 packs the length into the low 24 bits of one u32, with the marker in the top 8,
	// then the tag. A chunk holding int16 7 and string "ab" has content 07 00 61 62 00, length 5.
	template <typename Block>
	std::string layOut(Block const & block, bool const iff2)
	{
		WireBuilder content;
		if (block.form)
		{
			for (Block const & child : block.children)
				content.raw(layOut(child, iff2));
		}
		else
		{
			for (auto const & value : block.values)
			{
				size_t const index = static_cast<size_t>(value.type);
				// A string is its bytes plus a terminating zero, so "" takes one byte.
				if (value.type == DataFileBuilder::Type::String)
					content.raw(value.text).u8(0);
				else if (value.type == DataFileBuilder::Type::Float)
					// Big-endian, the reverse of the integers.
					content.f32(value.floatValue);
				else
					content.littleEndian(value.bits, cms_typeSizes[index]);
			}
		}

		size_t const length = content.bytes().size();
		WireBuilder bytes;
		if (iff2)
		{
			// A length above 0xffffff cannot fit beside the marker byte, so it throws rather than
			// corrupting the header.
			if (length > 0xffffff)
				throw std::logic_error("DataFileBuilder: an IFF2 block holds at most 16 MiB");
			uint32 const marker = block.form ? 0x46u : 0x43u;
			bytes.u32(static_cast<uint32>(length) | (marker << 24)).raw(block.tag);
		}
		else
			bytes.raw(block.form ? "FORM" : "CHUN").raw(block.tag).u32(static_cast<uint32>(length));
		return bytes.raw(content.bytes()).bytes();
	}

	template <typename Block>
	void layOutXml(std::string & text, Block const & block, int const depth)
	{
		// Children are written before values. Since forms hold only blocks and chunks only values,
		// each element gets just one kind.
		std::string const indent(static_cast<size_t>(depth), '\t');
		char const * const element = block.form ? "form" : "chunk";
		text += indent + "<" + element + " tag=\"";
		escapeXml(text, block.tag);
		text += "\">\n";
		for (Block const & child : block.children)
			layOutXml(text, child, depth + 1);
		for (auto const & value : block.values)
		{
			// The element name comes from cms_typeNames. i32(64, "maximumPasswordLength") becomes
			// <int32 name="maximumPasswordLength" value="64"/>.
			text += indent + "\t<" + cms_typeNames[static_cast<size_t>(value.type)];
			if (value.hasName)
			{
				text += " name=\"";
				escapeXml(text, value.name);
				text += "\"";
			}
			text += " value=\"";
			escapeXml(text, valueText(value.type, value.bits, value.floatValue, value.text));
			text += "\"/>\n";
		}
		text += indent + "</" + element + ">\n";
	}
}

// Classic IFF is the top-level blocks concatenated, with no prefix.
std::string DataFileBuilder::toIff() const
{
	std::string bytes;
	for (Block const & block : m_blocks)
		bytes += layOut(block, false);
	return bytes;
}

std::string DataFileBuilder::toIff2() const
{
	// Only the IFF2 form starts with the four bytes IFF2.
	std::string bytes = "IFF2";
	for (Block const & block : m_blocks)
		bytes += layOut(block, true);
	return bytes;
}

std::string DataFileBuilder::toXml() const
{
	// Every tree is wrapped in a ROOT form, so top-level blocks start one tab in.
	std::string text = "<?xml version=\"1.0\" standalone=\"yes\"?>\n<form tag=\"ROOT\">\n";
	for (Block const & block : m_blocks)
		layOutXml(text, block, 1);
	return text + "</form>\n";
}

void DataFileBuilder::writeTo(DataFileWriteInterface & writer) const
{
	// A local struct is used so its static function can recurse into children.
	struct Replay
	{
		static void block(DataFileWriteInterface & writer, Block const & block)
		{
			if (block.form)
			{
				writer.insertForm(tagOf(block.tag));
				for (Block const & child : block.children)
					Replay::block(writer, child);
				writer.exitForm();
				return;
			}
			writer.insertChunk(tagOf(block.tag));
			for (Value const & value : block.values)
			{
				// Unnamed values reach the writer with a null name.
				char const * const name = value.hasName ? value.name.c_str() : nullptr;
				switch (value.type)
				{
				case Type::Int8: writer.writeInt8(static_cast<int8>(value.bits), name); break;
				case Type::Int16: writer.writeInt16(static_cast<int16>(value.bits), name); break;
				case Type::Int32: writer.writeInt32(static_cast<int32>(value.bits), name); break;
				case Type::Int64: writer.writeInt64(static_cast<int64>(value.bits), name); break;
				case Type::Uint8: writer.writeUint8(static_cast<uint8>(value.bits), name); break;
				case Type::Uint16: writer.writeUint16(static_cast<uint16>(value.bits), name); break;
				case Type::Uint32: writer.writeUint32(static_cast<uint32>(value.bits), name); break;
				case Type::Uint64: writer.writeUint64(value.bits, name); break;
				case Type::Float: writer.writeFloat(value.floatValue, name); break;
				case Type::String: writer.writeString(value.text.c_str(), name); break;
				}
			}
			writer.exitChunk();
		}
	};
	for (Block const & block : m_blocks)
		Replay::block(writer, block);
}

std::string DataFileBuilder::describeValue(Value const & value)
{
	// Strings are quoted with escapes and other types print bare. So str("a\nb") gives string
	// "a\nb" and i8(-1) gives int8 -1.
	std::string const text = valueText(value.type, value.bits, value.floatValue, value.text);
	return std::string(cms_typeNames[static_cast<size_t>(value.type)]) + " " + (value.type == Type::String ? quote(text) : text) + "\n";
}

void DataFileBuilder::describeBlock(std::string & text, Block const & block)
{
	// This writes what readBlock should print for a file that matches the tree: the tag the reader
	// should see next, the block's kind and tag, its values, then "next 0" after a form's children
	// or "at end" after a fully read chunk.
	text += "next " + block.tag + "\n";
	text += (block.form ? "form " : "chunk ") + block.tag + "\n";
	for (Block const & child : block.children)
		describeBlock(text, child);
	for (Value const & value : block.values)
		text += describeValue(value);
	text += block.form ? "next 0\n" : "at end\n";
	text += "end\n";
}

std::string DataFileBuilder::describe() const
{
	std::string text;
	for (Block const & block : m_blocks)
		describeBlock(text, block);
	return text;
}

void DataFileBuilder::readBlock(std::string & text, Block const & block, DataFileReadInterface & reader)
{
	// The reader's next tag is recorded before the block is entered. describeBlock records the
	// block's own tag at this point, so a reader standing elsewhere shows up as a differing line.
	text += "next " + tagText(reader.getCurrentTag()) + "\n";
	if (block.form)
	{
		reader.enterForm(tagOf(block.tag), false);
		text += "form " + block.tag + "\n";
		for (Block const & child : block.children)
			readBlock(text, child, reader);
		text += "next " + tagText(reader.getCurrentTag()) + "\n";
		reader.exitForm();
		text += "end\n";
		return;
	}

	reader.enterChunk(tagOf(block.tag), false);
	text += "chunk " + block.tag + "\n";
	for (Value const & expected : block.values)
	{
		// Each read starts from a copy of the expected value, so its type and name stay and only
		// the read field changes. describeValue then prints it exactly as describe prints the
		// expected value.
		Value read = expected;
		switch (expected.type)
		{
		// Signed reads are widened through the unsigned type of the same width, as the i8 to i64
		// setters do, so equal values give equal bits and equal text.
		case Type::Int8: read.bits = static_cast<uint8>(reader.readInt8()); break;
		case Type::Int16: read.bits = static_cast<uint16>(reader.readInt16()); break;
		case Type::Int32: read.bits = static_cast<uint32>(reader.readInt32()); break;
		case Type::Int64: read.bits = static_cast<uint64>(reader.readInt64()); break;
		case Type::Uint8: read.bits = reader.readUint8(); break;
		case Type::Uint16: read.bits = reader.readUint16(); break;
		case Type::Uint32: read.bits = reader.readUint32(); break;
		case Type::Uint64: read.bits = reader.readUint64(); break;
		case Type::Float: read.floatValue = reader.readFloat(); break;
		case Type::String: reader.readString(read.text); break;
		}
		text += describeValue(read);
	}
	// Bytes left over after the expected values give "not at end", a line describe never writes.
	text += reader.isAtEndOfChunk() ? "at end\n" : "not at end\n";
	reader.exitChunk();
	text += "end\n";
}

// The reader must stand at the first top-level block. The tree is walked in the same order
// describe uses, so matching files give identical texts.
std::string DataFileBuilder::readBack(DataFileReadInterface & reader) const
{
	std::string text;
	for (Block const & block : m_blocks)
		readBlock(text, block, reader);
	return text;
}
