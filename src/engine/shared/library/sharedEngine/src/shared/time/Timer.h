#ifndef INCLUDED_Timer_H
#define INCLUDED_Timer_H

// A countdown in seconds, advanced by the caller's frame times.
class Timer
{
public:
	explicit Timer(float expireTime = 0.0f);

	void setExpireTime(float expireTime);
	void setElapsedTime(float elapsedTime);
	void reset();

	// Adds dt; when expired, starts over from 0 and returns true.
	bool updateAndReset(float dt);
	// Adds dt and returns whether the timer has expired.
	bool updateNoReset(float dt);
	bool isExpired() const;

	float getExpireTime() const;
	float getElapsedTime() const;
	float getRemainingTime() const;
	float getElapsedRatio() const;
	float getRemainingRatio() const;

private:
	float m_expireTime;
	float m_elapsedTime;
};

#endif
