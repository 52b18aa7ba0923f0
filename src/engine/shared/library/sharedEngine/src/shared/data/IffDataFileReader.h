#ifndef INCLUDED_IffDataFileReader_H
#define INCLUDED_IffDataFileReader_H

#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"

#include <vector>

// Reads the binary encoding that begins with "FORM": blocks of a 12-byte header (block
// type "FORM" or "CHUN", tag, little-endian content length) and their content. Integers are
// little-endian, floats big-endian, strings NUL-terminated. Works on the whole file in memory.
// Nothing is read outside the innermost open block, and no block may claim more bytes than
// its parent holds.
class IffDataFileReader : public DataFileReadInterface
{
public:
	IffDataFileReader(CrcString const & fileName, std::shared_ptr<uint8 const> const & bytes, int32 length);
	~IffDataFileReader() override;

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
	void readFloats(float * values, int count) override;
	void readString(std::string & out) override;
	void readString(CrcString & out) override;
	bool isAtEndOfChunk() override;
	bool isAtEndOfForm() override;
	void skipCurrentBlock() override;
	std::shared_ptr<char[]> readString() override;

protected:
	enum class Encoding
	{
		iff,
		iff2
	};

	IffDataFileReader(CrcString const & fileName, std::shared_ptr<uint8 const> const & bytes, int32 length, Encoding encoding);

private:
	struct BlockHeader
	{
		Tag type;
		Tag tag;
		uint32 length;
		uint32 dataStart;
		bool valid;
	};

	bool peekHeader(BlockHeader & header) const;
	bool enterBlock(Tag type, Tag tag, bool optional, char const * operation);
	void exitBlock(Tag type, bool skipping, char const * operation);
	uint32 getUnread(BlockHeader const & header) const;
	void updateLimits();
	uint8 const * take(uint32 size);
	uint32 measureString(char const * operation);
	[[noreturn]] void fail(char const * operation, char const * format, ...) const __attribute__((format(printf, 3, 4)));

	char const * const m_className;
	uint32 const m_headerSize;
	CrcString const m_fileName;
	std::shared_ptr<uint8 const> const m_bytes;
	uint32 const m_length;
	uint32 m_position;
	std::vector<BlockHeader> m_stack;
	// Values are read up to the end of the innermost open block; headers are peeked up to
	// the end of the innermost open form.
	uint32 m_readEnd;
	uint32 m_peekEnd;
};

#endif
