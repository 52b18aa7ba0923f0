#ifndef INCLUDED_NextFrameQueue_H
#define INCLUDED_NextFrameQueue_H

#include <functional>
#include <vector>

// What the phone's service packages answered later on the main thread, the stand-ins answer
// at the start of the next game frame (the bridge's "RunMainLoopBeginEvent"), between
// frames as the game expects. An answer posted while the queue runs waits for the frame
// after; a queue destroyed with answers pending drops them.
class NextFrameQueue
{
public:
	NextFrameQueue();
	~NextFrameQueue();
	NextFrameQueue(NextFrameQueue const &) = delete;
	NextFrameQueue & operator=(NextFrameQueue const &) = delete;

	void post(std::function<void()> answer);
	bool isEmpty() const;

private:
	void onFrameBegin();

	std::vector<std::function<void()>> m_answers;
};

#endif
