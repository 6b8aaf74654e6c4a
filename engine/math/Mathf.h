#pragma once
// Scalar helpers the game uses; angles are degrees unless a name says otherwise.

namespace ak::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float DEG2RAD = PI / 180.0f;
inline constexpr float RAD2DEG = 180.0f / PI;

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);
// Interpolates with t clamped to 0..1.
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Where `value` lies between a and b, clamped to 0..1; 0 when a == b.
float InverseLerp(float a, float b, float value);
float MoveTowards(float current, float target, float maxDelta);
// Like MoveTowards, but takes the shorter way round the 360-degree circle.
float MoveTowardsAngle(float current, float target, float maxDelta);
// Signed shortest difference target - current, in -180..180.
float DeltaAngle(float current, float target);
// True when a and b differ by less than a tiny epsilon scaled to their size.
bool Approximately(float a, float b);
float Repeat(float t, float length);
float PingPong(float t, float length);
float Sign(float value);

}  // namespace ak::Mathf
