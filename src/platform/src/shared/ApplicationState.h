#ifndef INCLUDED_ApplicationState_H
#define INCLUDED_ApplicationState_H

// Where the application stands, numbered as the phone numbers its states: the launch leaves
// it active, losing the focus makes it inactive, minimising sends it to the background.
class ApplicationState
{
public:
	enum State
	{
		S_active = 0,
		S_inactive = 1,
		S_background = 2
	};

	static State get();
	static void set(State state);
};

#endif
