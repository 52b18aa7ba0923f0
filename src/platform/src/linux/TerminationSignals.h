#ifndef INCLUDED_TerminationSignals_H
#define INCLUDED_TerminationSignals_H

// SIGINT and SIGTERM while the program runs: the handler only records the signal, and the
// run loop acts on it between frames, as on a closed window. The handlers in force before
// come back when this goes.
class TerminationSignals
{
public:
	TerminationSignals();
	~TerminationSignals();
	TerminationSignals(TerminationSignals const &) = delete;
	TerminationSignals & operator=(TerminationSignals const &) = delete;

	// The signal recorded since this was made; 0 when none.
	static int getRecordedSignal();
};

#endif
