#ifndef INCLUDED_XmlDataFileReader_H
#define INCLUDED_XmlDataFileReader_H

#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"

namespace XmlDataFileReaderNamespace
{
	class NoCaseName;
}

// Reads the text encoding: a root element "form", forms and chunks as elements "form" and
// "chunk" with a four-character "tag" attribute, and every value as an element named by its
// type ("int32", "float", "string", ...) carrying a "value" attribute. Parsed with rapidxml.
class XmlDataFileReader : public DataFileReadInterface
{
public:
	// The deepest element nesting accepted; rapidxml parses recursively.
	static int const cms_maximumNesting = 1024;

	// Raises IoErrorException when the text does not parse or has no root form.
	XmlDataFileReader(CrcString const & fileName, uint8 const * bytes, int32 length);
	~XmlDataFileReader() override;

	using DataFileReadInterface::enterChunk;
	using DataFileReadInterface::enterForm;
	using DataFileReadInterface::readString;

	CrcString const & getFileName() const override;
	std::string getCurrentPath() const override;
	Tag getCurrentTag() override;
	bool enterForm(Tag tag, bool optional) override;
	void exitForm() override;
	void exitFormSkipping() override;
	bool enterChunk(Tag tag, bool optional) override;
	void exitChunk() override;
	void exitChunkSkipping() override;
	int64 readInt64() override;
	int32 readInt32() override;
	int16 readInt16() override;
	int8 readInt8() override;
	uint64 readUint64() override;
	uint32 readUint32() override;
	uint16 readUint16() override;
	uint8 readUint8() override;
	float readFloat() override;
	void readString(std::string & out) override;
	void readString(CrcString & out) override;
	bool isAtEndOfChunk() override;
	bool isAtEndOfForm() override;
	void skipCurrentBlock() override;
	std::shared_ptr<char[]> readString() override;

	struct XmlState;

private:
	bool enterBlock(bool form, Tag tag, bool optional);
	bool enterBlockChecked(bool form, Tag tag, bool optional);
	void exitBlock(bool form, bool skipping);
	char const * read(XmlDataFileReaderNamespace::NoCaseName const & typeName, size_t & length);
	[[noreturn]] void fail(char const * operation, char const * format, ...) const __attribute__((format(printf, 3, 4)));

	CrcString const m_fileName;
	std::shared_ptr<XmlState> m_state;
};

#endif
