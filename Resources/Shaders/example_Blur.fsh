// Box blur over a square of sampleNum x sampleNum taps spread over blurRadius pixels.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform sampler2D u_texture;
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;

void main()
{
    vec4 sum = vec4(0.0);
    float count = 0.0;
    if (blurRadius > 0.0 && sampleNum > 1.0) {
        vec2 unit = 1.0 / resolution;
        float step = blurRadius / sampleNum;
        for (float x = -sampleNum; x <= sampleNum; x += 1.0) {
            for (float y = -sampleNum; y <= sampleNum; y += 1.0) {
                sum += texture2D(u_texture, v_texCoord + vec2(x, y) * step * unit);
                count += 1.0;
            }
        }
        gl_FragColor = sum / count * v_fragmentColor;
    } else {
        gl_FragColor = texture2D(u_texture, v_texCoord) * v_fragmentColor;
    }
}
