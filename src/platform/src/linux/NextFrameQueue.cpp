/*
 * Holds callbacks posted during a frame and runs them at the next main-loop-begin event. The
 * constructor subscribes and the destructor unsubscribes with the same context, object and member.
 */
#include "linux/NextFrameQueue.h"

#include "shared/core/ClientBridge.h"

NextFrameQueue::NextFrameQueue() :
	m_answers()
{
	ClientBridge::Events::runMainLoopBegin().subscribe(ClientBridge::getLocalEventContext(), this, &NextFrameQueue::onFrameBegin);
}

NextFrameQueue::~NextFrameQueue()
{
	ClientBridge::Events::runMainLoopBegin().unsubscribe(ClientBridge::getLocalEventContext(), this, &NextFrameQueue::onFrameBegin);
}

void NextFrameQueue::post(std::function<void()> answer)
{
	m_answers.push_back(std::move(answer));
}

bool NextFrameQueue::isEmpty() const
{
	return m_answers.empty();
}

void NextFrameQueue::onFrameBegin()
{
	std::vector<std::function<void()>> answers;
	// The swap empties m_answers before any callback runs, so a post made from inside a callback
	// goes to the emptied vector.
	answers.swap(m_answers);
	for (std::function<void()> const & answer : answers)
		answer();
}
