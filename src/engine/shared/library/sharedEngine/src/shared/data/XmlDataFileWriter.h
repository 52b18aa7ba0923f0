#ifndef INCLUDED_XmlDataFileWriter_H
#define INCLUDED_XmlDataFileWriter_H

#include "shared/data/DataFileWriteInterface.h"

#include <memory>
#include <string>

// Writes the text encoding, the only one the program writes. The tree is kept in a rapidxml
// document inside a form "ROOT"; write() prints it in the program's own layout (four blanks
// per level, CRLF line ends, " />" for empty elements) and saves it.
class XmlDataFileWriter : public DataFileWriteInterface
{
public:
	explicit XmlDataFileWriter(char const * path);
	~XmlDataFileWriter() override;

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

	// The whole document as write() would save it.
	void print(std::string & text) const;

	struct Document;

private:
	void insertBlock(char const * elementName, Tag tag);
	void writeValue(char const * typeName, char const * value, char const * name);

	std::string const m_path;
	std::unique_ptr<Document> m_document;
};

#endif
