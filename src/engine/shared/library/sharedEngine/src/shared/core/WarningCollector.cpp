/*
 * Keeps the newest warnings in a queue bounded by a settable maximum, and hands the whole queue to
 * a visitor.
 */
#include "shared/core/WarningCollector.h"

void WarningCollector::add(std::string const & text)
{
	// Oldest warnings go first; a maximum of zero or less still keeps the newest one, because the
	// loop stops at an empty queue.
	while (!m_warnings.empty() && static_cast<int>(m_warnings.size()) >= m_maximumWarnings)
		m_warnings.pop_front();
	m_warnings.push_back(text);
}

void WarningCollector::setMaximumWarnings(int const count)
{
	m_maximumWarnings = count;
}

int WarningCollector::getMaximumWarnings() const
{
	return m_maximumWarnings;
}

void WarningCollector::visit(Callback & callback) const
{
	callback.visit(m_warnings);
}
