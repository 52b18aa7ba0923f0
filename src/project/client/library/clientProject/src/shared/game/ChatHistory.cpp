/*
 * Keeps every line newest first in a deque and appends it to both joined texts. Once the deque
 * passes a limit, the line at that index is the oldest one that text still holds, so its length
 * plus one line feed is exactly what the text drops.
 */
#include "shared/game/ChatHistory.h"

#include <algorithm>

void ChatText::append(std::string_view const line)
{
	m_buffer += '\n';
	m_buffer += line;
}

void ChatText::dropFront(size_t const count)
{
	// The count is capped at the bytes still kept.
	m_start += std::min(count, m_buffer.size() - m_start);
	// With a buffer of 100 bytes and a start of 60, 60 is more than 40, so the dropped bytes are
	// erased.
	if (m_start > m_buffer.size() - m_start)
	{
		m_buffer.erase(0, m_start);
		m_start = 0;
	}
}

std::string_view ChatText::get() const
{
	return std::string_view(m_buffer).substr(m_start);
}

std::string const & ChatText::getString() const
{
	if (m_start > 0)
	{
		m_buffer.erase(0, m_start);
		m_start = 0;
	}
	return m_buffer;
}

// ======================================================================

ChatHistory::ChatHistory() :
	m_maximumVisibleLines(9),
	m_maximumScrollbackLines(200)
{
}

void ChatHistory::setLimits(int const visible, int const scrollback)
{
	int const visibleLines = std::max(0, visible);
	m_maximumVisibleLines = static_cast<size_t>(visibleLines);
	m_maximumScrollbackLines = static_cast<size_t>(std::max(visibleLines, scrollback));
}

void ChatHistory::add(std::string const & line)
{
	m_lines.push_front(line);

	m_visible.append(line);
	if (m_lines.size() > m_maximumVisibleLines)
		m_visible.dropFront(m_lines[m_maximumVisibleLines].size() + 1);

	m_scrollback.append(line);
	if (m_lines.size() > m_maximumScrollbackLines)
	{
		m_scrollback.dropFront(m_lines[m_maximumScrollbackLines].size() + 1);
		m_lines.pop_back();
	}
}
