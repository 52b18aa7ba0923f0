#ifndef INCLUDED_WarningCollector_H
#define INCLUDED_WarningCollector_H

#include <deque>
#include <string>

// Keeps the most recent warnings so that the client can show them on screen.
class WarningCollector
{
public:
	typedef std::deque<std::string> Queue;

	class Callback
	{
	public:
		virtual ~Callback() = default;
		virtual void visit(Queue const & warnings) = 0;
	};

	static int const cms_defaultMaximumWarnings = 30;

	void add(std::string const & text);
	void setMaximumWarnings(int count);
	int getMaximumWarnings() const;
	void visit(Callback & callback) const;

private:
	Queue m_warnings;
	int m_maximumWarnings = cms_defaultMaximumWarnings;
};

#endif
