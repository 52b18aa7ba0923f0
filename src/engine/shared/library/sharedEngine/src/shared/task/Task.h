#ifndef INCLUDED_Task_H
#define INCLUDED_Task_H

#include <memory>

// A unit of work for a TaskManager. A task made with a counter raises it when it is queued
// and lowers it when it completes, so that its submitter can tell when the work is done.
class Task
{
public:
	typedef std::shared_ptr<int> Counter;

	explicit Task(Counter const & counter = Counter());
	virtual ~Task();
	Task(Task const &) = delete;
	Task & operator=(Task const &) = delete;

	virtual void run() = 0;
	virtual void onQueued();
	virtual void onCompleted();

	void queued();
	void completed();

	Counter const & getCounter() const;
	void setCounter(Counter const & counter);

private:
	Counter m_counter;
};

#endif
