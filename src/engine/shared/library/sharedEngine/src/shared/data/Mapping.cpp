/*
 * Keeps string, integer, float and boolean values and child mappings under string keys in sorted
 * maps, and moves them to and from a data file. read and write share one layout: form MAPP, then
 * form 0000, then one chunk per entry starting with its key. Entries are grouped by kind in the
 * fixed order strings, integers, floats, booleans, children. A child is a CMAP chunk holding only
 * its key, followed by the child's own MAPP form. read takes each kind's chunks as optional in
 * turn, so entries of a kind placed after a later kind are not picked up by the loops.
 */
#include "shared/data/Mapping.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataFileError.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"

namespace MappingNamespace
{
	Tag const cms_mappingFormTag = makeTag("MAPP");
	// The only version form read or written inside MAPP.
	Tag const cms_mappingVersionTag = makeTag("0000");
	Tag const cms_stringChunkTag = makeTag("STRV");
	Tag const cms_integerChunkTag = makeTag("INTV");
	Tag const cms_floatChunkTag = makeTag("FLTV");
	Tag const cms_booleanChunkTag = makeTag("BOOV");
	Tag const cms_childChunkTag = makeTag("CMAP");

	// The chunks of one kind of value: its key, then the value that read or write moves.
	template <typename Value, typename Read>
	void readValues(DataFileReadInterface & reader, Tag const chunkTag, std::map<std::string, Value> & values, Read const & read)
	{
		std::string key;
		// The loop stops at the first block that is not a chunk with this tag, leaving it for the
		// next kind; a repeated key keeps the last value read.
		while (reader.enterChunk(chunkTag, true))
		{
			reader.readString(key);
			values[key] = read(reader);
			reader.exitChunk();
		}
	}

	template <typename Value, typename Write>
	void writeValues(DataFileWriteInterface & writer, Tag const chunkTag, std::map<std::string, Value> const & values, Write const & write)
	{
		// The map is sorted, so chunks go out in key order.
		for (auto const & entry : values)
		{
			writer.insertChunk(chunkTag);
			writer.writeString(entry.first, "key");
			write(writer, entry.second);
			writer.exitChunk();
		}
	}

	template <typename Value>
	bool findValue(std::map<std::string, Value> const & values, std::string const & key, Value & value)
	{
		// A single lookup; for children the shared_ptr copy shares the child instead of
		// duplicating it.
		auto const entry = values.find(key);
		if (entry == values.end())
			return false;
		value = entry->second;
		return true;
	}
}

using namespace MappingNamespace;

Mapping::Mapping() :
	m_strings(),
	m_integers(),
	m_floats(),
	m_booleans(),
	m_mappings()
{
}

void Mapping::clear()
{
	// Children are only released from this mapping; anyone else holding a child's shared_ptr keeps
	// it.
	m_strings.clear();
	m_integers.clear();
	m_floats.clear();
	m_booleans.clear();
	m_mappings.clear();
}

void Mapping::setString(std::string const & key, std::string const & value)
{
	m_strings[key] = value;
}

void Mapping::setInteger(std::string const & key, int32 const value)
{
	m_integers[key] = value;
}

void Mapping::setFloat(std::string const & key, float const value)
{
	m_floats[key] = value;
}

void Mapping::setBoolean(std::string const & key, bool const value)
{
	m_booleans[key] = value;
}

void Mapping::setMapping(std::string const & key, std::shared_ptr<Mapping> const & value)
{
	// An empty pointer may be stored: write saves it as an empty mapping and == treats it as one.
	m_mappings[key] = value;
}

bool Mapping::getString(std::string const & key, std::string & value) const
{
	return findValue(m_strings, key, value);
}

bool Mapping::getString(std::string const & key, CrcString & value) const
{
	auto const entry = m_strings.find(key);
	if (entry == m_strings.end())
		return false;
	value.set(entry->second);
	return true;
}

bool Mapping::getInteger(std::string const & key, int32 & value) const
{
	return findValue(m_integers, key, value);
}

bool Mapping::getInteger(std::string const & key, uint32 & value) const
{
	int32 stored;
	if (!findValue(m_integers, key, stored))
		return false;
	// The stored int32 is reinterpreted modulo 2^32, e.g. -1 becomes 4294967295.
	value = static_cast<uint32>(stored);
	return true;
}

bool Mapping::getFloat(std::string const & key, float & value) const
{
	return findValue(m_floats, key, value);
}

bool Mapping::getBoolean(std::string const & key, bool & value) const
{
	return findValue(m_booleans, key, value);
}

bool Mapping::getMapping(std::string const & key, std::shared_ptr<Mapping> & value) const
{
	return findValue(m_mappings, key, value);
}

Mapping::Booleans const & Mapping::getBooleans() const
{
	return m_booleans;
}

void Mapping::read(DataFileReadInterface & reader)
{
	// Starting at depth 0 allows cms_maximumNesting levels of children below the top mapping
	// before read throws.
	read(reader, 0);
}

void Mapping::read(DataFileReadInterface & reader, int const depth)
{
	// Child mappings nest recursively; a file must not be able to exhaust the stack.
	if (depth > cms_maximumNesting)
		DataFileError::throwFormatError("Mapping::read[%s]%s: mappings nested deeper than %d", reader.getFileName().getString(), reader.getCurrentPath().c_str(), cms_maximumNesting);

	// Entries read are merged into the current maps and overwrite matching keys; clear comes first
	// if a fresh copy is wanted.
	reader.enterForm(cms_mappingFormTag);
	reader.enterForm(cms_mappingVersionTag);

	readValues(reader, cms_stringChunkTag, m_strings, [](DataFileReadInterface & from) { std::string value; from.readString(value); return value; });
	readValues(reader, cms_integerChunkTag, m_integers, [](DataFileReadInterface & from) { return from.readInt32(); });
	readValues(reader, cms_floatChunkTag, m_floats, [](DataFileReadInterface & from) { return from.readFloat(); });
	readValues(reader, cms_booleanChunkTag, m_booleans, [](DataFileReadInterface & from) { return from.readBool(); });

	std::string key;
	while (reader.enterChunk(cms_childChunkTag, true))
	{
		reader.readString(key);
		// The key chunk is closed before the child's form, which follows it as a sibling inside
		// the version form.
		reader.exitChunk();
		std::shared_ptr<Mapping> const child = std::make_shared<Mapping>();
		child->read(reader, depth + 1);
		// The child is stored only after it has read completely, so a throw adds no entry for that
		// key.
		m_mappings[key] = child;
	}

	reader.exitForm();
	reader.exitForm();
}

void Mapping::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_mappingFormTag);
	writer.insertForm(cms_mappingVersionTag);

	writeValues(writer, cms_stringChunkTag, m_strings, [](DataFileWriteInterface & to, std::string const & value) { to.writeString(value, "value"); });
	writeValues(writer, cms_integerChunkTag, m_integers, [](DataFileWriteInterface & to, int32 const value) { to.writeInt32(value, "value"); });
	writeValues(writer, cms_floatChunkTag, m_floats, [](DataFileWriteInterface & to, float const value) { to.writeFloat(value, "value"); });
	writeValues(writer, cms_booleanChunkTag, m_booleans, [](DataFileWriteInterface & to, bool const value) { to.writeBool(value, "value"); });
	// Children go after every value chunk, matching the order read expects.
	for (auto const & entry : m_mappings)
	{
		writer.insertChunk(cms_childChunkTag);
		writer.writeString(entry.first, "key");
		writer.exitChunk();
		// A null child is written as an empty mapping, so its key survives a later read.
		if (entry.second)
			entry.second->write(writer);
		else
			Mapping().write(writer);
	}

	writer.exitForm();
	writer.exitForm();
}

bool Mapping::operator==(Mapping const & rhs) const
{
	if (m_strings != rhs.m_strings || m_integers != rhs.m_integers || m_floats != rhs.m_floats || m_booleans != rhs.m_booleans || m_mappings.size() != rhs.m_mappings.size())
		return false;
	// The size check lets both sorted maps be walked in step, and children are compared by content
	// rather than by pointer, with a null child equal to an empty one.
	for (auto left = m_mappings.begin(), right = rhs.m_mappings.begin(); left != m_mappings.end(); ++left, ++right)
	{
		if (left->first != right->first)
			return false;
		Mapping const empty;
		Mapping const & leftChild = left->second ? *left->second : empty;
		Mapping const & rightChild = right->second ? *right->second : empty;
		if (!(leftChild == rightChild))
			return false;
	}
	return true;
}
