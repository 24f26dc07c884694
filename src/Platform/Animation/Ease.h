#pragma once

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutExpo, OutBack };

// Maps 0..1 onto 0..1; OutBack overshoots on the way.
float Eased(Ease ease, float t);
