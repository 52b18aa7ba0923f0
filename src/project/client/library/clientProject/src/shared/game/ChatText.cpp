/*
 * Stores the joined lines in one string with a start offset; a view from get stays valid only
 * until the next append or erase.
 */
#include "shared/game/ChatText.h"

#include <algorithm>

void ChatText::append(std::string_view const line)
{
	m_buffer += '\n';
	m_buffer += line;
}

void ChatText::dropFront(size_t const count)
{
	m_start += std::min(count, m_buffer.size() - m_start);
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
