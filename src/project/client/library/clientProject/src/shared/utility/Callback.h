#ifndef INCLUDED_Callback_H
#define INCLUDED_Callback_H

// Something a window runs once when a thing it was asked for has happened (an icon's flight
// has ended); its owner supplies the subclass.
class Callback
{
public:
	virtual ~Callback() = default;
	virtual void run() = 0;
};

#endif
