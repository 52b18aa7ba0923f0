#ifndef INCLUDED_Project_H
#define INCLUDED_Project_H

// The product's name, which game code compares with other product keys.
class Project
{
public:
	static void install();
	static char const * getName();
};

#endif
