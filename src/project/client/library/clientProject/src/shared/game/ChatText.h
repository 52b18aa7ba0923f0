#ifndef INCLUDED_ChatText_H
#define INCLUDED_ChatText_H

#include <string>
#include <string_view>

// Lines joined oldest first, each after a line feed, trimmed from the front. Trimming only
// moves the start; the dropped bytes are given back once they outweigh the kept ones, so a
// line costs the same however many lines are kept.
class ChatText
{
public:
	void append(std::string_view line);
	// Drops that many bytes from the front (all that is there at most).
	void dropFront(size_t count);
	std::string_view get() const;

private:
	std::string m_buffer;
	size_t m_start = 0;
};

#endif
