#ifndef INCLUDED_BlockTimer_H
#define INCLUDED_BlockTimer_H

#include "shared/time/Clock.h"

// Times the scope it lives in while its switch (a debug flag, or none) is on. Loading code
// wraps its work in one so that the measurement can be switched on where it is wanted.
class BlockTimer
{
public:
	BlockTimer(bool const * enabled, char const * label);
	~BlockTimer();
	BlockTimer(BlockTimer const &) = delete;
	BlockTimer & operator=(BlockTimer const &) = delete;

	char const * getLabel() const;
	Clock const & getClock() const;

private:
	bool const * const m_enabled;
	char const * const m_label;
	Clock m_clock;
};

#endif
