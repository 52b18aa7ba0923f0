#ifndef INCLUDED_BufferedMessageWriter_H
#define INCLUDED_BufferedMessageWriter_H

#include "shared/message/MessageWriter.h"

#include <vector>

// Collects written bytes in a vector of its own, for bytes appended to a message later.
class BufferedMessageWriter : public MessageWriter
{
public:
	void write(void const * data, size_t count) override;

	// Null while nothing has been written.
	unsigned char const * getData() const;
	size_t getSize() const;

private:
	std::vector<unsigned char> m_data;
};

#endif
