#ifndef INCLUDED_DataFileBuilderWriter_H
#define INCLUDED_DataFileBuilderWriter_H

#include "shared/data/DataFileWriteInterface.h"
#include "testSupport/DataFileBuilder.h"

// A writer that records what the engine writes as a DataFileBuilder tree, so that the same
// writes can be laid out as IFF, IFF2 or XML by the builder's own hand-made encoders (the
// engine writes only XML):
//
//   DataFileBuilderWriter writer;
//   prerequisite->write(writer);
//   std::string const iff = writer.getTree().toIff();
//
// Nothing is saved; write() only marks the writer written.
class DataFileBuilderWriter : public DataFileWriteInterface
{
public:
	explicit DataFileBuilderWriter(char const * fileName = "test/written.dat");

	using DataFileWriteInterface::writeString;

	void insertForm(Tag tag) override;
	void exitForm() override;
	void insertChunk(Tag tag) override;
	void exitChunk() override;
	void writeInt64(int64 value, char const * name) override;
	void writeInt32(int32 value, char const * name) override;
	void writeInt16(int16 value, char const * name) override;
	void writeInt8(int8 value, char const * name) override;
	void writeUint64(uint64 value, char const * name) override;
	void writeUint32(uint32 value, char const * name) override;
	void writeUint16(uint16 value, char const * name) override;
	void writeUint8(uint8 value, char const * name) override;
	void writeFloat(float value, char const * name) override;
	void writeString(char const * value, char const * name) override;
	bool write() override;

	DataFileBuilder const & getTree() const;

private:
	DataFileBuilder m_tree;
};

#endif
