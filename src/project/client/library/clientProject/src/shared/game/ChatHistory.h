#ifndef INCLUDED_ChatHistory_H
#define INCLUDED_ChatHistory_H

#include <deque>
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
	// The same text as a string that lives as long as this, for answers by pointer: the
	// dropped bytes are given back first, once per change (views taken before then move).
	std::string const & getString() const;

private:
	mutable std::string m_buffer;
	mutable size_t m_start = 0;
};

// The chat's lines, newest first, and the two joined texts the chat views show: the newest
// visible-limit lines and the newest scrollback-limit lines, ready for display.
class ChatHistory
{
public:
	ChatHistory();

	// A visible limit below 0 counts as 0 and a scrollback limit below the visible one as
	// the visible one, so that the line read at the limit always exists.
	void setLimits(int visible, int scrollback);
	void add(std::string const & line);

	std::deque<std::string> const & getLines() const { return m_lines; }
	std::string_view getVisibleText() const { return m_visible.get(); }
	std::string_view getScrollbackText() const { return m_scrollback.get(); }
	std::string const & getVisibleString() const { return m_visible.getString(); }
	std::string const & getScrollbackString() const { return m_scrollback.getString(); }

private:
	std::deque<std::string> m_lines;
	ChatText m_visible;
	ChatText m_scrollback;
	size_t m_maximumVisibleLines;
	size_t m_maximumScrollbackLines;
};

#endif
