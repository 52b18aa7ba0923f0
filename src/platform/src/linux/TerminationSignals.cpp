/*
 * Installs one handler for SIGINT and SIGTERM that only stores the signal number in a
 * sig_atomic_t, which the run loop polls through getRecordedSignal. The previous handlers are
 * saved in the same array order and restored by the destructor.
 */
#include "linux/TerminationSignals.h"

#include <csignal>

namespace TerminationSignalsNamespace
{
	int const cms_signals[] = {SIGINT, SIGTERM};
	volatile sig_atomic_t ms_recordedSignal = 0;
	struct sigaction ms_previous[2];

	extern "C" void recordSignal(int const number)
	{
		ms_recordedSignal = number;
	}
}

using namespace TerminationSignalsNamespace;

TerminationSignals::TerminationSignals()
{
	ms_recordedSignal = 0;
	struct sigaction action = {};
	action.sa_handler = &recordSignal;
	sigemptyset(&action.sa_mask);
	for (int i = 0; i < 2; ++i)
		sigaction(cms_signals[i], &action, &ms_previous[i]);
}

TerminationSignals::~TerminationSignals()
{
	for (int i = 0; i < 2; ++i)
		sigaction(cms_signals[i], &ms_previous[i], nullptr);
}

int TerminationSignals::getRecordedSignal()
{
	return ms_recordedSignal;
}
