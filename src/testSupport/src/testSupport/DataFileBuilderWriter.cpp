/*
 * Records each call the engine makes on a writer into a DataFileBuilder tree, one builder call per
 * interface call, so the tree follows the writer's nesting of forms and chunks. Forms and chunks
 * both close with the builder's end(), so each exit call closes whatever block was opened last.
 * Read getTree() once writing is done.
 */
#include "testSupport/DataFileBuilderWriter.h"

DataFileBuilderWriter::DataFileBuilderWriter(char const * const fileName) :
	DataFileWriteInterface(fileName),
	m_tree()
{
}

void DataFileBuilderWriter::insertForm(Tag const tag)
{
	// The Tag is turned back into its four-character string, which is what the builder's form and
	// chunk take.
	m_tree.form(TagString(tag).toString());
}

void DataFileBuilderWriter::exitForm()
{
	m_tree.end();
}

void DataFileBuilderWriter::insertChunk(Tag const tag)
{
	m_tree.chunk(TagString(tag).toString());
}

void DataFileBuilderWriter::exitChunk()
{
	m_tree.end();
}

void DataFileBuilderWriter::writeInt64(int64 const value, char const * const name)
{
	m_tree.i64(value, name);
}

void DataFileBuilderWriter::writeInt32(int32 const value, char const * const name)
{
	m_tree.i32(value, name);
}

void DataFileBuilderWriter::writeInt16(int16 const value, char const * const name)
{
	m_tree.i16(value, name);
}

void DataFileBuilderWriter::writeInt8(int8 const value, char const * const name)
{
	m_tree.i8(value, name);
}

void DataFileBuilderWriter::writeUint64(uint64 const value, char const * const name)
{
	m_tree.u64(value, name);
}

void DataFileBuilderWriter::writeUint32(uint32 const value, char const * const name)
{
	m_tree.u32(value, name);
}

void DataFileBuilderWriter::writeUint16(uint16 const value, char const * const name)
{
	m_tree.u16(value, name);
}

void DataFileBuilderWriter::writeUint8(uint8 const value, char const * const name)
{
	m_tree.u8(value, name);
}

void DataFileBuilderWriter::writeFloat(float const value, char const * const name)
{
	m_tree.f32(value, name);
}

void DataFileBuilderWriter::writeString(char const * const value, char const * const name)
{
	// A null value is recorded as an empty string, so the tree never holds a null text.
	m_tree.str(value ? value : "", name);
}

bool DataFileBuilderWriter::write()
{
	// Nothing is laid out or saved here. The call only sets the written flag and always reports
	// success.
	setWritten(true);
	return true;
}

DataFileBuilder const & DataFileBuilderWriter::getTree() const
{
	return m_tree;
}
