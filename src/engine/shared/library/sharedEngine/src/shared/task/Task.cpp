/*
 * queued raises the optional shared counter before its hook runs, and completed lowers it after; a
 * null counter is left alone.
 */
#include "shared/task/Task.h"

Task::Task(Counter const & counter) :
	m_counter(counter)
{
}

Task::~Task() = default;

void Task::onQueued()
{
}

void Task::onCompleted()
{
}

void Task::queued()
{
	if (m_counter)
		++*m_counter;
	onQueued();
}

void Task::completed()
{
	onCompleted();
	if (m_counter)
		--*m_counter;
}

Task::Counter const & Task::getCounter() const
{
	return m_counter;
}

void Task::setCounter(Counter const & counter)
{
	m_counter = counter;
}
