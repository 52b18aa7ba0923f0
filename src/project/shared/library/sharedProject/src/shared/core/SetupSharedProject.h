#ifndef INCLUDED_SetupSharedProject_H
#define INCLUDED_SetupSharedProject_H

#include <span>

// The single set-up entry of the game library, called once by the start-up after the
// engine's and the login protocol's set-ups and before the client game's. It runs the
// library's install steps, one per class, in their one fixed order inside the
// memory-tracking scope "SetupSharedProject": first the ProjectInitializeChain, the
// code-version report and the shared configuration; last the content event table, taken on
// servers only. Installing reads no data file: a table only puts its load on a chain. A second install before the ExitChain has taken the first down is
// fatal.
class SetupSharedProject
{
public:
	typedef void (*Install)();
	typedef bool (*Condition)();

	struct Step
	{
		constexpr Step(char const * const className_, Install const install_, Condition const condition_ = nullptr) :
			className(className_),
			install(install_),
			condition(condition_)
		{
		}

		char const * className;
		// The class's install; a null one is skipped.
		Install install;
		// The step is taken only when this answers true; null for every application.
		Condition condition;
	};

	static void install();
	// Forgets the install; on the ExitChain once installed.
	static void remove();

	// Every step, in order.
	static std::span<Step const> getSteps();
};

#endif
